#pragma once
// The match object of every gameplay scene: the in-match panels and their order, the time scale
// while a match runs (1 playing, 0 under a pause, result or victory panel), the end-of-match
// bookkeeping in the profile (next level and map, tutorial flag, the more-coins bonus), the two
// team-battle scores and the three ways out (next, restart, home). The match managers decide a win
// or a loss and call in here; the payout goes through the wave manager. Its sibling EnemyCounter
// sits on the same object.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CopyPool.h"
#include "engine/scene/DataRef.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "kit/PlayerCharacter.h"
#include "kit/Weapon.h"
#include "kit/WeaponInventory.h"
#include "match/EnemyProfileData.h"

class GameStat : public iw::Behaviour {
 public:
  // Class-wide: they keep their values across scene loads.
  static thread_local iw::Handle<GameStat> instance;
  static thread_local int myPoints;        // team battle: kills by the player's side
  static thread_local int oponentsPoints;  // team battle: kills by the enemy side (a team mate or the player died)
  static thread_local int DummyVar;        // 1 after Next: the main menu opens on the level selection
  // Both team scores back to 0: every way out of a match does this, so the next one starts at 0:0.
  static void ResetScores() { myPoints = oponentsPoints = 0; }

  iw::Handle<iw::GameObject> PausePanel, FailPanel, CompletePanel, StatsPanel, weaponSelectionPanel, gernadePanel,
      weaponGiftPanel, rebornScreen, loadingScreen, countDownScreen, missionCompleteStrip, missionCompleteVictory,
      miniMapCanvas, playerCanvas, controls, headShotImage, zoomImage;
  iw::Handle<iw::GameObject> InfiniteFailPanel;  // the endless run's failure panel, when the scene has one
  iw::Handle<iw::ScrollView> scrollRect;
  iw::Handle<iw::GameObject> onPickupShow;
  iw::Handle<iw::Text> missionCompleteNo;
  iw::Handle<iw::Image> playerCrossHairImage;
  std::vector<iw::Handle<iw::GameObject>> fireBtns;
  iw::Handle<iw::Text> objectiveText;
  std::vector<std::string> objectiveMsg;
  iw::Handle<iw::GameObject> rewardPanel, talentsBar;
  iw::Handle<iw::Text> health, moreCoins, moreBullets, rapidReload, rapidFire;
  iw::Handle<iw::GameObject> healthObject, moreCoinsObject, moreBulletsObject, rapidReloadObject, rapidFireObject;
  iw::Handle<iw::GameObject> killPanel, killBarPrefab, contentPanel;
  iw::Handle<iw::GameObject> multiplayerScoreBar, enemyKillBar, timerBar, victoryPanel;
  iw::Handle<iw::Text> myKills, oponentKills, victoryDefeatText, oponentScore, playerScore;
  iw::Handle<iw::kit::PlayerCharacter> playerComponent;
  iw::Handle<iw::kit::Weapon> weaponBehavior;
  iw::Handle<iw::kit::WeaponInventory> playerWeapons;
  iw::DataRef<EnemyProfileData> enemyProfileData;
  iw::Handle<iw::Button> doubleRewardBtn;
  iw::Handle<iw::Image> flagImage;
  float flagFillImageSpeed = 0.5f;
  bool RotateFlag = true;
  int SelectedLevel = 0;
  iw::Handle<iw::Text> KillReward, CollectedText;
  std::vector<int> RewardOfLevels;
  iw::Handle<iw::Text> RewardText;
  iw::Handle<iw::GameObject> RateUsPanel, moreCoinsBtn;
  iw::Handle<iw::Text> moreCoinsText;
  std::string crossPromoLink;
  bool isGameComplete = false;   // team battle: the victory panel was shown
  bool isGameOver = false;       // team battle: the defeat panel was shown
  std::string killer, killed;    // names of the next kill-feed entry
  iw::Handle<iw::GameObject> a;  // the kill-feed entry made last
  float cameraFOV = 0.0f;
  int coinsLvl = 0;
  int percentageCoins = 0;
  std::string FailDueTo;
  bool isClick = false;

  void awake() override;  // SingleTon
  void onEnable() override;
  void start() override;
  void onDestroy() override;

  void SetModeUI();
  void CheckTalents();
  void PauseFun();
  void ResumeFun();
  void SetTimeScaleToZero();
  void CompleteFun();
  void Complete1();
  void LevelCompletePanelActive() { Complete1(); }
  void MoreCoins();
  void FailFun(const std::string& Failtype);
  void FailFunCall();
  iw::Routine LevelFailed();
  void Fail1();
  void MultiplayerVictory(const std::string& statement);
  void NextButtonClicked();
  void MissionCompleteStrip(bool state, bool isComplete);
  iw::Routine EnableStatsPanelCR();
  void KillBarPanel();
  void HeadShotImageState();
  void Next();
  void Restart();
  void Home();
  void CheckRateUsPanelState();
  void ScrollRectCallBack(iw::Vector2 value);
  void WeaponSelectionPanel();
  void FireBtnDisable(bool state);
  void GernadePanelDisable();
  void RewardClose();
  void CustomCrossPromoClick();

  // The bonus of the more-coins talent paid for the match just won (0 when none).
  int moreCoinsPaid() const { return moreCoinsPaid_; }

  // What the kit reports (kit/MatchReports.h) arrive at.
  // Fighters shoot until a team battle's result panel was shown.
  bool fightersMayShoot() const { return !(isGameComplete || isGameOver); }
  // The names of the next kill-feed entry.
  void setKillNames(const std::string& killerName, const std::string& killedName);
  // The player's head-shot kill: counted by the enemy counter, the badge shown and hidden 2 s later.
  void headShotScored();
  // The revival screen shown or hidden; hiding it also leaves the zoom view.
  void showRevivalScreen(bool shown);
  // One team-battle point to the enemy side (a team mate or the player died) or to the player's
  // side (an enemy died), shown in the score bar when there is a match object.
  static void addOpponentPoint();
  static void addPlayerPoint();

  static void reflect(iw::FieldList<GameStat>& f);

 private:
  static constexpr double kMoreCoinsDelay = 10.0;  // seconds of real time on the complete panel
  iw::Routine DisableHeadShot();
  iw::Routine MoreCoinsAfter(double seconds);
  // Shows the loading screen, clears both scores and releases what nothing uses before a load.
  void leaveMatch();
  bool completed_ = false;     // the profile step and payout of a won match ran
  bool paid_ = false;          // the match payout ran
  bool moreCoinsDue_ = false;  // the bonus is waiting to be shown and paid
  int moreCoinsPaid_ = 0;
  iw::CopyPool killBars_;  // the kill feed's lines, taken again once they have gone
};
