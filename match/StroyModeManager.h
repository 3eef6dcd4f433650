#pragma once
// Runs a story match: a route of checkpoints. Walking into a checkpoint's trigger releases its
// enemies in waves; when its last wave is down a capture flag stands at the next checkpoint, whose
// capture completes a milestone and opens that checkpoint; after the last checkpoint the final
// trigger ends the story with the payout. A match timer runs alongside and loses the match when it
// runs out; the player's death only costs time (the kit revives the player at the checkpoint).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Text.h"
#include "kit/PlayerLook.h"
#include "match/MatchTimer.h"

class StroyModeManager : public iw::Behaviour {
 public:
  // One checkpoint of the route, in route order.
  struct StroyLogic {
    std::string checkPointName;
    iw::Handle<iw::GameObject> checkPoint;         // its trigger (tagged "CheckPoint"), shown when opened
    int totalEnemies = 0;                          // in all its waves
    iw::Handle<iw::GameObject> playerSpwanPoints;  // the player's start here, and where its flag stands
    int numberOfWaves = 0;
    int enemiesPerWave = 0;
    std::vector<iw::Handle<iw::GameObject>> enemiesSpwanPoints;  // one per enemy, across the waves
    std::vector<iw::Handle<iw::GameObject>> objectToActive;      // one per wave, hidden as it is cleared
    static void reflect(iw::FieldList<StroyLogic>& f);
  };

  static thread_local iw::Handle<StroyModeManager> instance;

  std::vector<StroyLogic> storyCheckPoints;
  int checkPointIndex = 0;
  int totalEnemies_Spawned = 0;       // at the current checkpoint
  int totalEnemies_To_Be_Killed = 0;  // killed at the current checkpoint (it counts up)
  int enemyKill = 0;                  // killed in the whole match
  int enemies_Killed_In_Wave = 0;
  iw::Handle<iw::GameObject> finalCheckPoint;  // tagged "FinalCheckPoint", shown after the last checkpoint
  bool useTime = false;
  iw::Handle<iw::Text> gameplayTimeText;
  float min = 8.0f;
  float sec = 40.0f;
  int secd = 0;
  int totalEnemiesInMileStone = 0;  // the whole route's enemies, added up at set-up
  iw::Handle<iw::GameObject> flag;  // the capture flag template
  int enemies_SP_Index = 0;
  int waveCounter = 0;  // waves released at the current checkpoint
  iw::Handle<iw::GameObject> fps_Player;
  iw::Handle<iw::kit::PlayerLook> playerCameraSmoothMouseLook;
  iw::Handle<iw::GameObject> environment;
  std::vector<iw::Handle<iw::GameObject>> typesOfNPC;
  int tempCounter = 0;  // the order of the next enemy: hunt, stand watch, its own
  iw::Handle<iw::Text> TotalCash, HeadShot, Timeremain, totalEnemykilled, NoofCollectcoinpack, Coincollected,
      Coinheadshot, Cointime, Coinenemykilled;
  int CoinsCollected = 0;

  void awake() override;   // Singleton; a story plays without music
  void start() override;   // Initialization, then the player at checkpoint 0
  void update() override;  // the match timer
  void onDestroy() override;

  void Singleton();
  void Initialization();
  // Places the player at checkpoint `index`; past the last one, at the last one's start.
  void PlayerInitialization(int index);
  // The player walked into the current checkpoint's trigger: its first wave, unless all came.
  void EnemiesCoroutine();
  iw::Routine SpawnEnemies();
  // An enemy left the kit's registry: the counts go up, then the waves and the checkpoint move on.
  void enemyLeftRegistry();
  void Check_If_Enemy_Killed();
  iw::Routine EnemyDownSoundCR();
  // The flag at the new checkpoint was captured: its trigger is shown.
  void ActiveNextMileStone();
  void CheckStats();
  void GameFailrComplete();
  // Fills the statistics texts and returns the payout: 200 a route enemy plus a unit a second left.
  int SetGameCompleteTexts();
  void TimeCounterStart() { useTime = true; }
  int lastPayout() const { return lastPayout_; }  // what the story's end paid, 0 before

  static void reflect(iw::FieldList<StroyModeManager>& f);

 private:
  int lastPayout_ = 0;
  StroyLogic* current();
  MatchTimer timer_;
};
