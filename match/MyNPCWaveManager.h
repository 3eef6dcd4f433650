#pragma once
// Runs the two non-story modes of a gameplay scene: the waves match (the player and one companion
// against a fixed number of enemies arriving over time) and the team battle (the player and team
// mates against an enemy side; first to 30 kills, or ahead when the timer runs out). It places the
// player, spawns companions, team mates and enemies from the scene's templates, keeps the kill
// counts and scores the kit reports, decides the match, runs its timer and computes its payout.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"
#include "kit/PlayerLook.h"
#include "match/MatchTimer.h"

class MyNPCWaveManager : public iw::Behaviour {
 public:
  // One map's data (only element 0 of the scene's list is used).
  struct EnvironmentLogic {
    std::string level_Name;
    int total_Levels = 0;
    int enemies_PerLevel_AtStart = 0;  // the first batch; in a team battle also the team mates
    std::vector<int> enemies_ToBe_Killed_PerLevel;
    iw::Handle<iw::GameObject> spawnPoints_Parent;
    iw::Handle<iw::GameObject> enemyPatrolPointsParent;
    std::vector<iw::Handle<iw::GameObject>> weaponGiftBox;
    static void reflect(iw::FieldList<EnvironmentLogic>& f);
  };

  static thread_local iw::Handle<MyNPCWaveManager> instance;
  // A spawn-point draw gives up after this many points the player stands in.
  static constexpr int kSpawnPointDraws = 64;

  iw::Handle<iw::GameObject> environment;
  iw::Handle<iw::GameObject> fps_Player;
  iw::Handle<iw::kit::PlayerLook> playerCameraSmoothMouseLook;
  std::vector<EnvironmentLogic> env_Enem_Player_SP_Array;
  EnvironmentLogic* activeEnvironment_Logic = nullptr;
  std::vector<iw::Handle<iw::GameObject>> typesOfNPC;
  std::vector<iw::Handle<iw::GameObject>> monsterZombie;
  float time_BTW_NPC_Spawn = 2.0f;
  int totalEnemies_To_Be_Killed = 0;
  int totalEnemies_Spawned = 0;
  int player_SpawnPoint_Number = 0, randomPoint = 0;
  iw::Handle<iw::GameObject> playerTransformDebug;
  bool isFlagCaptured = false;
  int totalEnemies = 0;
  std::vector<iw::Handle<iw::GameObject>> teamMembers;
  int currentTeamMemmber = 0;
  std::vector<iw::Sprite> teamMemberSprites;
  iw::Handle<iw::Image> companionImage;
  iw::Handle<iw::GameObject> companionImageObject;
  iw::Handle<iw::Image> companionHealthBar;
  double wfs = 0.0;                      // seconds of scaled time between two spawns of a batch
  double wfs_Enemies_Count_Check = 0.0;  // seconds of scaled time between two end checks
  int current_Environment_Number = 0;
  int current_Level_Number = 0;
  int tempCounter = 0;
  iw::Handle<iw::GameObject> playerSpwanTransform;
  int randomCompanionPoint = 0, companionSpawnPointNumber = 0;
  iw::Handle<iw::GameObject> companion_Transform;
  iw::Handle<iw::Text> TotalCash, doubleRewardTxt, HeadShot, totalEnemykilled, Coinheadshot, Coinenemykilled;
  int CoinsCollected = 0;
  float min = 8.0f;
  float sec = 40.0f;
  int secd = 0;
  int totalcash = 0, totalCashValue = 0, doubleRewardCash = 0, currentCash = 0;
  bool useTime = false;
  iw::Handle<iw::Text> gameplayTimeText;

  void awake() override;  // Singleton, then the gameplay music
  void start() override;
  void update() override;  // the match timer
  void onDestroy() override;

  // Set-up.
  void Initialization();
  void LevelInitialization();
  void PlayerInitialization();
  iw::Routine SpwanTeamMember(int factionNumber);
  iw::Routine SpawnEnemies(int enemies_PerLevel_AtStart);
  bool check_IF_SpawnPointHasPlayer(int pointIndx) const;
  void GiftBoxesState(bool status);

  // Outcome, timer and payout.
  void OnAIDie(int factionNo);
  void Check_If_Enemy_Killed();
  void Check_If_All_Enemies_Dead();
  iw::Routine EnemyDownSoundCR();
  iw::Routine Check_Enemies_Count_After_Interval();
  iw::Routine LevelComplete();
  void TimeCounterStart() { useTime = true; }
  int RemainingEnemies() const { return totalEnemies_To_Be_Killed; }
  // The player's hit on the one enemy still to be killed is the finishing shot.
  bool finishingShotDue() const { return totalEnemies_To_Be_Killed == 1; }
  void GameFailrComplete();
  int SetGameCompleteTexts();
  void AddMoreCoins(int amount);

  // The cash the last GameFailrComplete added (the match payout).
  int lastPayout() const { return lastPayout_; }

  static void reflect(iw::FieldList<MyNPCWaveManager>& f);

 private:
  // Whether the running match is a team battle (else a waves match).
  bool teamBattle() const;
  // The enemies to kill on the current level, when the map data has an entry for it.
  std::optional<int> enemiesOfLevel() const;
  iw::GameObject* spawnPoint(int index) const;
  int spawnPointCount() const;
  void choosePlayerSpawnPoint();
  // A spawn point the player does not stand in, or -1 when the player stands in all of them.
  int freeSpawnPoint();
  // How far past their template's skill the fighters sent now are trained (FighterSenses::train):
  // the map's templates at the first waves level, up to fully at the last; a team battle's grade.
  float skillGrade() const;
  iw::RoutineHandle firstBatch_;
  int lastPayout_ = 0;
  MatchTimer timer_;
};
