/*
 * Takes a match from set-up to its end: panels, payout, profile progress and the load of the next
 * scene. A win enters at CompleteFun and a loss at FailFun; after a team battle's result panel,
 * NextButtonClicked compares the scores and picks one of the two. Several paths can reach the same
 * end, so completed_ guards the progress and paid_, shared by win and loss, the payout. End panels
 * stop the game's clock, so the waits behind them use real time. Next, Restart and Home all pass
 * through leaveMatch, which settles a pending coin bonus before the scene changes.
 */
#include "match/GameStat.h"

#include "analytics/OrbelAnalyticsManager.h"
#include "analytics/OrbelLogsManager.h"
#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/SingleInstance.h"
#include "engine/platform/Application.h"
#include "kit/MatchBalance.h"
#include "kit/MatchRecord.h"
#include "match/EnemyCounter.h"
#include "match/KillBarUI.h"
#include "match/MyNPCWaveManager.h"
#include "profile/GameConfiguration.h"
#include "startup/GameScenes.h"
#include "startup/OrbelSoundManager.h"

using iw::kit::MatchBalance;

thread_local iw::Handle<GameStat> GameStat::instance;
// The scores belong to the class, so they can be counted while no GameStat exists and outlive any
// one object. start does not clear them; leaveMatch calls ResetScores before the next scene.
thread_local int GameStat::myPoints = 0;
thread_local int GameStat::oponentsPoints = 0;
thread_local int GameStat::DummyVar = 0;

namespace {
const bool kReset = iw::registerClassStateReset([] {
  GameStat::instance = {};
  GameStat::myPoints = GameStat::oponentsPoints = GameStat::DummyVar = 0;
});

using iw::show;
// Skips an unset text, so callers need no test of their own.
void write(const iw::Handle<iw::Text>& text, const std::string& value) {
  if (text) text->text = value;
}
// Free functions have no engine() of their own, so the record is fetched through the current
// engine, anew on each call.
const iw::kit::MatchRecord& match() { return iw::kit::MatchRecord::of(iw::Engine::current()); }
bool teamBattle() { return match().plays(GameMode::TeamBattle); }

// The shown percentage of a talent row, by talent level 1 to 4.
struct TalentRow {
  // Pointers to members instead of handles let the rows be compile-time constants; CheckTalents
  // resolves them against its own object with this->*.
  iw::Handle<iw::Text> GameStat::*text;
  iw::Handle<iw::GameObject> GameStat::*row;
  const char* byLevel[4];
};
constexpr TalentRow kHealthRow{&GameStat::health, &GameStat::healthObject, {"15%", "30%", "45%", "60%"}};
constexpr TalentRow kBulletsRow{&GameStat::moreBullets, &GameStat::moreBulletsObject, {"15%", "30%", "45%", "60%"}};
constexpr TalentRow kFireRow{&GameStat::rapidFire, &GameStat::rapidFireObject, {"15%", "35%", "50", "60"}};
constexpr TalentRow kReloadRow{&GameStat::rapidReload, &GameStat::rapidReloadObject, {"10%", "20%", "30%", "40%"}};
// MoreCoins pays 15 times the level in percent, which gives these same four figures; the two must
// be changed together.
constexpr TalentRow kCoinsRow{&GameStat::moreCoins, &GameStat::moreCoinsObject, {"15%", "30%", "45%", "60%"}};

void checkScene(const GameStat& stat, iw::LoadContext& context) {
  context.requireCount("objectiveMsg", stat.objectiveMsg.size(), 2,
                       "the objective of a waves match, then that of a team battle");
  context.requireCount("RewardOfLevels", stat.RewardOfLevels.size(), 1, GameConfiguration::PerLevelEntry());
  // KillBarPanel makes the same lookup on each entry it takes. An entry without the component
  // would appear with no names filled in, so the mistake is reported at load time.
  if (stat.killBarPrefab && !stat.killBarPrefab->getComponentInChildren<KillBarUI>(true)) {
    context.fieldError("killBarPrefab", "the kill-feed entry carries no KillBarUI");
  }
}
}  // namespace

void GameStat::reflect(iw::FieldList<GameStat>& f) {
  f.field("PausePanel", &GameStat::PausePanel, iw::kFieldRequired)
      .field("FailPanel", &GameStat::FailPanel, iw::kFieldRequired)
      .field("InfiniteFailPanel", &GameStat::InfiniteFailPanel)
      .field("CompletePanel", &GameStat::CompletePanel, iw::kFieldRequired)
      .field("StatsPanel", &GameStat::StatsPanel, iw::kFieldRequired)
      .field("weaponSelectionPanel", &GameStat::weaponSelectionPanel, iw::kFieldRequired)
      .field("gernadePanel", &GameStat::gernadePanel, iw::kFieldRequired)
      .field("weaponGiftPanel", &GameStat::weaponGiftPanel, iw::kFieldRequired)
      .field("rebornScreen", &GameStat::rebornScreen, iw::kFieldRequired)
      .field("loadingScreen", &GameStat::loadingScreen, iw::kFieldRequired)
      .field("countDownScreen", &GameStat::countDownScreen, iw::kFieldRequired)
      .field("missionCompleteStrip", &GameStat::missionCompleteStrip, iw::kFieldRequired)
      .field("missionCompleteVictory", &GameStat::missionCompleteVictory, iw::kFieldRequired)
      .field("miniMapCanvas", &GameStat::miniMapCanvas)
      .field("playerCanvas", &GameStat::playerCanvas, iw::kFieldRequired)
      .field("controls", &GameStat::controls, iw::kFieldRequired)
      .field("headShotImage", &GameStat::headShotImage, iw::kFieldRequired)
      .field("zoomImage", &GameStat::zoomImage, iw::kFieldRequired)
      .field("scrollRect", &GameStat::scrollRect, iw::kFieldRequired)
      .field("onPickupShow", &GameStat::onPickupShow, iw::kFieldRequired)
      .field("missionCompleteNo", &GameStat::missionCompleteNo, iw::kFieldRequired)
      .field("playerCrossHairImage", &GameStat::playerCrossHairImage, iw::kFieldRequired)
      .field("fireBtns", &GameStat::fireBtns, iw::kFieldRequired)
      .field("objectiveText", &GameStat::objectiveText, iw::kFieldRequired)
      .field("objectiveMsg", &GameStat::objectiveMsg, iw::kFieldRequired)
      .field("rewardPanel", &GameStat::rewardPanel, iw::kFieldRequired)
      .field("talentsBar", &GameStat::talentsBar, iw::kFieldRequired)
      .field("health", &GameStat::health, iw::kFieldRequired)
      .field("moreCoins", &GameStat::moreCoins, iw::kFieldRequired)
      .field("moreBullets", &GameStat::moreBullets, iw::kFieldRequired)
      .field("rapidReload", &GameStat::rapidReload, iw::kFieldRequired)
      .field("rapidFire", &GameStat::rapidFire, iw::kFieldRequired)
      .field("healthObject", &GameStat::healthObject, iw::kFieldRequired)
      .field("moreCoinsObject", &GameStat::moreCoinsObject, iw::kFieldRequired)
      .field("moreBulletsObject", &GameStat::moreBulletsObject, iw::kFieldRequired)
      .field("rapidReloadObject", &GameStat::rapidReloadObject, iw::kFieldRequired)
      .field("rapidFireObject", &GameStat::rapidFireObject, iw::kFieldRequired)
      .field("killPanel", &GameStat::killPanel, iw::kFieldRequired)
      .field("killBarPrefab", &GameStat::killBarPrefab, iw::kFieldRequired)
      .field("contentPanel", &GameStat::contentPanel, iw::kFieldRequired)
      .field("multiplayerScoreBar", &GameStat::multiplayerScoreBar, iw::kFieldRequired)
      .field("enemyKillBar", &GameStat::enemyKillBar, iw::kFieldRequired)
      .field("timerBar", &GameStat::timerBar, iw::kFieldRequired)
      .field("victoryPanel", &GameStat::victoryPanel, iw::kFieldRequired)
      .field("myKills", &GameStat::myKills, iw::kFieldRequired)
      .field("oponentKills", &GameStat::oponentKills, iw::kFieldRequired)
      .field("victoryDefeatText", &GameStat::victoryDefeatText, iw::kFieldRequired)
      .field("oponentScore", &GameStat::oponentScore, iw::kFieldRequired)
      .field("playerScore", &GameStat::playerScore, iw::kFieldRequired)
      .field("playerComponent", &GameStat::playerComponent)
      .field("playerWeapons", &GameStat::playerWeapons, iw::kFieldRequired)
      .field("enemyProfileData", &GameStat::enemyProfileData, iw::kFieldRequired)
      .field("doubleRewardBtn", &GameStat::doubleRewardBtn, iw::kFieldRequired)
      .field("flagImage", &GameStat::flagImage, iw::kFieldRequired)
      .field("flagFillImageSpeed", &GameStat::flagFillImageSpeed)
      .field("RotateFlag", &GameStat::RotateFlag)
      .field("KillReward", &GameStat::KillReward, iw::kFieldRequired)
      .field("CollectedText", &GameStat::CollectedText, iw::kFieldRequired)
      .field("RewardOfLevels", &GameStat::RewardOfLevels, iw::kFieldRequired)
      .field("RewardText", &GameStat::RewardText, iw::kFieldRequired)
      .field("RateUsPanel", &GameStat::RateUsPanel, iw::kFieldRequired)
      .field("moreCoinsBtn", &GameStat::moreCoinsBtn, iw::kFieldRequired)
      .field("moreCoinsText", &GameStat::moreCoinsText, iw::kFieldRequired)
      .field("crossPromoLink", &GameStat::crossPromoLink)
      .field("percentageCoins", &GameStat::percentageCoins)
      .method("PauseFun", &GameStat::PauseFun)
      .method("ResumeFun", &GameStat::ResumeFun)
      .method("SetTimeScaleToZero", &GameStat::SetTimeScaleToZero)
      .method("CompleteFun", &GameStat::CompleteFun)
      .method("LevelCompletePanelActive", &GameStat::LevelCompletePanelActive)
      .method("FailFun", &GameStat::FailFun)
      .method("NextButtonClicked", &GameStat::NextButtonClicked)
      .method("Next", &GameStat::Next)
      .method("Restart", &GameStat::Restart)
      .method("Home", &GameStat::Home)
      .method("WeaponSelectionPanel", &GameStat::WeaponSelectionPanel)
      .method("FireBtnDisable", &GameStat::FireBtnDisable)
      .method("GernadePanelDisable", &GameStat::GernadePanelDisable)
      .method("RewardClose", &GameStat::RewardClose)
      .method("CustomCrossPromoClick", &GameStat::CustomCrossPromoClick)
      .check(checkScene);
}

// --- Set-up ------------------------------------------------------------------------------------

void GameStat::awake() { iw::claimSingleInstance(instance, *this); }

void GameStat::onEnable() {
  if (scrollRect) {
    // The listener keeps a handle rather than a bare this, so a scroll event that arrives after
    // the object is gone finds the handle empty. Events are also ignored while the component is
    // disabled.
    iw::Handle<GameStat> self(this);
    scrollRect->onValueChanged.addListener([self](iw::Vector2 value) {
      if (self && self->isActiveAndEnabled()) self->ScrollRectCallBack(value);
    });
  }
  isGameComplete = false;
  isGameOver = false;
}

void GameStat::onDestroy() {
  // Only the registered object clears the handle; otherwise destroying a duplicate would
  // unregister the live one.
  if (instance.get() == this) instance = {};
}

void GameStat::start() {
  // Pausing and the end panels set the time scale to 0, and leaveMatch does not restore it.
  // Without this line a match entered from such a panel would stand still.
  engine().setTimeScale(1.0f);
  SelectedLevel = GameConfiguration::GetLevelNum();
  DummyVar = 0;
  if (doubleRewardBtn) doubleRewardBtn->gameObject().setActive(true);
  // For a level outside the list the reward text keeps what the scene gave it.
  if (SelectedLevel >= 0 && SelectedLevel < static_cast<int>(RewardOfLevels.size())) {
    write(RewardText, std::to_string(RewardOfLevels[SelectedLevel]));
  }
  // CheckTalents shows the three weapon rows only if this lookup found a weapon, so start has to
  // run before it.
  weaponBehavior = iw::Handle<iw::kit::Weapon>(engine().findFirstObjectOfType<iw::kit::Weapon>());
  show(miniMapCanvas, true);
  if (auto analytics = OrbelAnalyticsManager::Instance()) analytics->LogFPSEvent();
}

void GameStat::SetModeUI() {
  bool team = teamBattle();
  show(countDownScreen, team);
  // This order matches the one checkScene asks for: entry 1 is the team battle's message, and
  // entry 0 serves the other modes.
  std::size_t message = team ? 1 : 0;
  if (message < objectiveMsg.size()) write(objectiveText, objectiveMsg[message]);
  // The kit puts the health talent on top.
  if (playerComponent) {
    // Only this object's linked player gets the mode's hit points; without the link the step is
    // skipped.
    playerComponent->setMatchHitPoints(team ? MatchBalance::kTeamBattlePlayerHitPoints
                                            : MatchBalance::kWavesPlayerHitPoints);
  }
  if (team) {
    show(multiplayerScoreBar, true);
  } else {
    show(enemyKillBar, true);
    show(timerBar, true);
  }
}

void GameStat::CheckTalents() {
  if (GameConfiguration::GetIntegerKeyValue(GameConfiguration::CombatValueKey, 0) < 1) return;
  show(talentsBar, true);
  auto showRow = [this](const TalentRow& row, int level) {
    if (level < 1) return;
    // Level 3 reads byLevel[2], "45%" in the health row. Below 1 the row is not shown, and above 4
    // it appears with the text it already had, which keeps the index inside the four entries.
    if (level <= 4) write(this->*row.text, row.byLevel[level - 1]);
    show(this->*row.row, true);
  };
  // Talents are numbered 0 for health, 2 for bullets, 3 for fire rate and 4 for reloading. Number
  // 1 is the coin bonus, which MoreCoins reads.
  auto level = [](int talent) {
    return GameConfiguration::GetIntegerKeyValue(GameConfiguration::ItemLevelKey(talent), 0);
  };
  if (playerComponent) showRow(kHealthRow, level(0));
  if (weaponBehavior) {
    showRow(kBulletsRow, level(2));
    showRow(kFireRow, level(3));
    showRow(kReloadRow, level(4));
  }
  showRow(kCoinsRow, coinsLvl);
  schedule(2.0, [this] { show(talentsBar, false); });
}

// --- Pause -------------------------------------------------------------------------------------

void GameStat::PauseFun() {
  show(miniMapCanvas, false);
  OrbelSoundManager::Click();
  show(PausePanel, true);
  // This stops waits in game time too, such as those in LevelFailed; ResumeFun lets them go on.
  engine().setTimeScale(0.0f);
}

void GameStat::ResumeFun() {
  show(miniMapCanvas, true);
  OrbelSoundManager::Click();
  show(PausePanel, false);
  engine().setTimeScale(1.0f);
}

void GameStat::SetTimeScaleToZero() {
  // The test on the panel keeps a call that comes after ResumeFun from freezing the running match.
  if (PausePanel && PausePanel->activeInHierarchy()) engine().setTimeScale(0.0f);
}

// --- Completion --------------------------------------------------------------------------------

void GameStat::CompleteFun() {
  // Can be called more than once for a match: the panel is shown again each time, while progress
  // and payout are held back by their flags.
  OrbelSoundManager::Play("iSR-Well_Done");
  MyNPCWaveManager* manager = MyNPCWaveManager::instance.get();
  if (manager) manager->useTime = false;
  // The level number is tested against the counter's own list, which need not be as long as
  // RewardOfLevels.
  if (auto* counter = getComponent<EnemyCounter>();
      counter && SelectedLevel >= 0 && SelectedLevel < static_cast<int>(counter->LevelEnemies.size())) {
    write(KillReward, std::to_string(counter->LevelEnemies[SelectedLevel]));
  }
  // A won match advances the profile once, however many win paths reach here.
  if (!completed_) {
    completed_ = true;
    int env = match().map();
    int lvl = GameConfiguration::GetSelectedLevel(env);
    int complete = GameConfiguration::GetCompleteLevel(env);
    if (lvl == 0 && GameConfiguration::GetTutorialStatus() == 0) GameConfiguration::SetTutorialStatus(1);
    // Team battles move only the selected map and leave the level progress alone. With neither a
    // team battle nor a wave manager, as in a story, no map or level advances.
    if (teamBattle()) {
      OrbelAnalyticsManager::Log("MP_EP_" + std::to_string(env + 1) + "_complt");
      // Rotates over maps 0 to 2: a win on map 1 selects map 2, and a win on map 2 selects map 0.
      GameConfiguration::SetSelectedEnvironment(env + 1 <= 2 ? env + 1 : 0);
    } else if (manager) {
      // The selected level counts from 0, so adding 1 gives both the next index and the number of
      // the level just won. With index 2 selected and a stored value of 3, lvl becomes 3 and
      // equals it: the furthest level was won, the stored value goes to 4 and index 3 is selected.
      lvl += 1;
      if (lvl == complete) {
        // The stored value stops at levelCount, so winning the last level again cannot push it
        // past the end.
        if (GameConfiguration::GetCompleteLevel(env) < GameConfiguration::levelCount) {
          GameConfiguration::SetCompleteLevel(GameConfiguration::GetCompleteLevel(env) + 1);
        }
        GameConfiguration::SetSelectedLevel(lvl);
        if (lvl >= GameConfiguration::levelCount) {
          // After a map's last level, maps 0 to 2 lead on to the next one, while a higher number
          // goes back to map 0.
          if (env <= 2) {
            env += 1;
            GameConfiguration::SetSelectedEnvironment(env);
            // The next map opens as the map screen would open it, so that winning its levels
            // advances them (a map never opened has no level to complete).
            if (GameConfiguration::GetUnlockedEnvironment(env) == 0) GameConfiguration::OpenEnvironment(env);
          } else {
            GameConfiguration::SetSelectedEnvironment(0);
          }
          // Replaces the index stored above, which after the last level would lie one past the
          // end.
          GameConfiguration::SetSelectedLevel(0);
        }
        OrbelAnalyticsManager::Log("SP_EP_" + std::to_string(env + 1) + "_lvl_" + std::to_string(lvl) + "_complt");
      } else if (lvl < GameConfiguration::GetCompleteLevel(env)) {
        // Winning an earlier level again moves only the selection: index 1 with a stored value of
        // 5 selects index 2 and leaves the 5 as it is.
        GameConfiguration::SetSelectedLevel(lvl);
      }
    }
  }
  // Runs after the profile has been updated, so the progress is stored before the panel appears
  // and the clock stops.
  Complete1();
  RotateFlag = false;
}

void GameStat::Complete1() {
  show(CompletePanel, true);
  MyNPCWaveManager* manager = MyNPCWaveManager::instance.get();
  if (manager && !paid_) {
    // Set before the call, and tested by FailFun too, so a match pays through either its win or
    // its loss but not both.
    paid_ = true;
    manager->GameFailrComplete();
  }
  startRoutine(EnableStatsPanelCR());
  // The bonus is shown and paid 10 s later on the real clock: the panel holds the game's clock at
  // 0, under which a wait in game time would never end. Leaving the panel earlier pays it at once.
  if (GameConfiguration::GetIntegerKeyValue(GameConfiguration::ItemUnlockedKey(1), 0) == 1 && !moreCoinsDue_) {
    // Also tells leaveMatch that a bonus is outstanding, and keeps a repeated call from starting a
    // second wait.
    moreCoinsDue_ = true;
    startRoutine(MoreCoinsAfter(kMoreCoinsDelay));
  }
  engine().setTimeScale(0.0f);
}

iw::Routine GameStat::MoreCoinsAfter(double seconds) {
  co_await iw::realSeconds(seconds);
  MoreCoins();
}

void GameStat::MoreCoins() {
  // Cleared first, so that leaving the match after this point does not ask for the bonus again.
  moreCoinsDue_ = false;
  if (GameConfiguration::GetIntegerKeyValue(GameConfiguration::ItemUnlockedKey(1), 0) != 1) return;
  coinsLvl = GameConfiguration::GetIntegerKeyValue(GameConfiguration::ItemLevelKey(1), 0);
  OrbelLogsManager::instance().DebugLog(*this, "Ammo Lvl : " + std::to_string(coinsLvl));
  // Level 2 gives 30 percent. A level outside 1 to 4 leaves percentageCoins as it was, for
  // instance at the value set in the scene.
  if (coinsLvl >= 1 && coinsLvl <= 4) percentageCoins = 15 * coinsLvl;
  show(moreCoinsBtn, true);
  write(moreCoinsText, "+" + std::to_string(percentageCoins) + "%");
  // Both the timed routine and leaveMatch can get here; a nonzero moreCoinsPaid_ means the bonus
  // has been added and stops a second payment.
  if (MyNPCWaveManager* manager = MyNPCWaveManager::instance.get(); manager && !moreCoinsPaid_) {
    int before = GameConfiguration::GetIntegerKeyValue(GameConfiguration::CashKey, 0);
    manager->AddMoreCoins(percentageCoins);
    // The amount is measured as the change in stored cash: 200 before and 230 after records 30.
    moreCoinsPaid_ = GameConfiguration::GetIntegerKeyValue(GameConfiguration::CashKey, 0) - before;
  }
}

// --- Failure -----------------------------------------------------------------------------------

void GameStat::FailFun(const std::string& Failtype) {
  FailDueTo = Failtype;
  MyNPCWaveManager* manager = MyNPCWaveManager::instance.get();
  // A match pays out once: a second failure call (the team battle's result button after a
  // time-out defeat) only shows its panel again.
  if (manager && !paid_) {
    paid_ = true;
    manager->GameFailrComplete();
  }
  // A team battle goes straight to its fail panel, while other matches first show the failure
  // strip through LevelFailed.
  if (teamBattle()) {
    Fail1();
  } else {
    startRoutine(LevelFailed());
  }
  RotateFlag = false;
}

// Supplies the fixed reason text for a team battle that was not won.
void GameStat::FailFunCall() { FailFun("Greater Number of Enemies Kill"); }

// Waits 1 second, shows the strip for 2 and only then opens the fail panel, about 3 seconds after
// the failure. The waits use game time, so the clock must keep running until Fail1 stops it.
iw::Routine GameStat::LevelFailed() {
  show(miniMapCanvas, false);
  co_await iw::seconds(1.0);
  MissionCompleteStrip(true, false);
  co_await iw::seconds(2.0);
  MissionCompleteStrip(false, false);
  // Any match but a team battle (a story too) is lost through its fail panel.
  if (!teamBattle()) {
    Fail1();
  } else if (!isGameOver) {
    MultiplayerVictory("Defeat");
    isGameOver = true;
  }
}

void GameStat::Fail1() {
  show(miniMapCanvas, false);
  const std::optional<bool> infinite = match().infiniteRun();
  // EnemyCounter::start sets the flag to false, so the ordinary fail panel is the default. An
  // unset flag opens neither panel.
  if (infinite == false) {
    show(FailPanel, true);
    startRoutine(EnableStatsPanelCR());
    int env = match().map();
    int lvl = match().level();
    if (teamBattle()) {
      OrbelAnalyticsManager::Log("MP_EP_" + std::to_string(env + 1) + "_fail");
    } else {
      // The level counts from 0 in the record and from 1 in the event name: level 4 is logged as
      // 5.
      OrbelAnalyticsManager::Log("SP_EP_" + std::to_string(env + 1) + "_lvl_" + std::to_string(lvl + 1) + "_fail");
    }
  } else if (infinite == true) {
    OrbelAnalyticsManager::Log("Infinite Mode Level Fail!!!");
    show(InfiniteFailPanel, true);
  }
  // Comes last; the stats panel started above still appears, because its wait runs on real time.
  engine().setTimeScale(0.0f);
}

// --- Team-battle result ------------------------------------------------------------------------

void GameStat::MultiplayerVictory(const std::string& statement) {
  // The clock stays stopped until NextButtonClicked starts it again.
  engine().setTimeScale(0.0f);
  show(victoryPanel, true);
  write(victoryDefeatText, statement);
  write(playerScore, std::to_string(myPoints));
  write(oponentScore, std::to_string(oponentsPoints));
}

void GameStat::NextButtonClicked() {
  show(victoryPanel, false);
  engine().setTimeScale(1.0f);
  // The scores decide here, not the statement shown on the panel. A draw counts as a loss: 5 to 5
  // goes to FailFunCall.
  if (myPoints > oponentsPoints) {
    CompleteFun();
  } else {
    FailFunCall();
  }
}

void GameStat::MissionCompleteStrip(bool state, bool isComplete) {
  // The wording needs the manager's level number, so without a manager the strip keeps its text
  // and is only shown or hidden.
  if (MyNPCWaveManager* manager = MyNPCWaveManager::instance.get()) {
    if (teamBattle()) {
      write(missionCompleteNo, isComplete ? "MISSION COMPLETED SUCESSFULLY" : "MISSION  FAILED");
    } else {
      // The manager counts levels from 0: current_Level_Number 4 reads "MISSION 5".
      std::string start = "MISSION " + std::to_string(manager->current_Level_Number + 1);
      write(missionCompleteNo, start + (isComplete ? " COMPLETED SUCESSFULLY" : " FAILED"));
    }
  }
  show(missionCompleteStrip, state);
}

iw::Routine GameStat::EnableStatsPanelCR() {
  // Real time is needed because Complete1 and Fail1 set the time scale to 0 right after starting
  // this routine.
  co_await iw::realSeconds(0.0);
  show(StatsPanel, true);
}

// --- Kill feed and head shots ------------------------------------------------------------------

void GameStat::KillBarPanel() {
  // Prints the pair of names last given to setKillNames, so that call has to come first for each
  // kill.
  show(killPanel, true);
  if (!killBarPrefab) return;
  iw::GameObject& entry = killBars_.take(*killBarPrefab, &transform());
  a = iw::Handle<iw::GameObject>(&entry);
  if (contentPanel) entry.transform().setParent(&contentPanel->transform(), false);
  // Set after the entry has its parent, so the scale is relative to the content panel.
  entry.transform().setLocalScale({1.0f, 1.0f, 0.0f});
  if (auto* bar = entry.getComponentInChildren<KillBarUI>(true)) bar->DisplayUI(killer, killed);
}

void GameStat::HeadShotImageState() { startRoutine(DisableHeadShot()); }

iw::Routine GameStat::DisableHeadShot() {
  // Counted in real time, so the image goes away even if the match is paused meanwhile.
  co_await iw::realSeconds(2.0);
  show(headShotImage, false);
}

void GameStat::setKillNames(const std::string& killerName, const std::string& killedName) {
  killer = killerName;
  killed = killedName;
}

void GameStat::headShotScored() {
  // The count is kept in EnemyCounter; without one the image still shows but the head shot is not
  // counted.
  if (EnemyCounter* counter = EnemyCounter::instance.get()) counter->HeadSHotCOunter += 1;
  show(headShotImage, true);
  HeadShotImageState();
}

// --- Team-battle scores and the revival ----------------------------------------------------------

void GameStat::addOpponentPoint() {
  oponentsPoints += 1;
  // The point is counted even with no GameStat present; only the text needs an instance.
  if (GameStat* stat = instance.get()) write(stat->oponentKills, " " + std::to_string(oponentsPoints));
}

void GameStat::addPlayerPoint() {
  myPoints += 1;
  if (GameStat* stat = instance.get()) write(stat->myKills, " " + std::to_string(myPoints));
}

void GameStat::showRevivalScreen(bool shown) {
  show(rebornScreen, shown);
  // A zoom view left on is closed together with the revival screen, so the player does not return
  // to the match still zoomed in.
  if (!shown && zoomImage && zoomImage->activeSelf()) zoomImage->setActive(false);
}

// --- Leaving -----------------------------------------------------------------------------------

void GameStat::leaveMatch() {
  OrbelSoundManager::Click();
  show(loadingScreen, true);
  ResetScores();
  // Pays a bonus still inside its waiting time. This has to happen before the caller loads another
  // scene, so Next, Restart and Home call leaveMatch ahead of the load.
  if (moreCoinsDue_) MoreCoins();
}

void GameStat::Next() {
  show(StatsPanel, false);
  DummyVar = 1;
  leaveMatch();
  MyNPCWaveManager* manager = MyNPCWaveManager::instance.get();
  engine().releaseMemory();
  // A story has no next match to load: it goes home rather than leave the loading screen up.
  if (!manager) {
    engine().loadScene(GameScenes::kMainMenuName);
    return;
  }
  // The current scene is loaded again unless a branch below picks another, which covers a next
  // level on the same map.
  int index = engine().activeScene().buildIndex;
  if (teamBattle()) {
    index = GameScenes::nextTeamBattleMap(index);
  } else if (int map = GameConfiguration::GetSelectedEnvironment(); map != manager->current_Environment_Number) {
    // The level CompleteFun selected is on the next map (the map's last level was won).
    index = GameScenes::ofMap(map);
  }
  engine().loadScene(index);
}

void GameStat::Restart() {
  // Progress already stored by CompleteFun is kept; a restart resets only what leaveMatch and the
  // reloaded scene reset.
  leaveMatch();
  engine().releaseMemory();
  engine().loadScene(engine().activeScene().buildIndex);
}

void GameStat::Home() {
  leaveMatch();
  engine().releaseMemory();
  engine().loadScene(GameScenes::kMainMenuName);
}

void GameStat::CheckRateUsPanelState() {
  // True for 4, 8, 12 and so on, and also for 0.
  if (GameConfiguration::GetCompleteLevel() % 4 == 0) show(RateUsPanel, true);
}

// --- Small controls ----------------------------------------------------------------------------

void GameStat::ScrollRectCallBack(iw::Vector2 value) {
  if (value.y <= 0.0f) return;
  // Maps the scroll position to a field of view above 10 and up to 20: 0.5 gives 15, and 1 or more
  // gives 20. Positions at or below 0 were turned away above and keep the last value.
  float fov = 10.0f + 10.0f * std::min(value.y, 1.0f);
  cameraFOV = fov;
  // Only the weapon now in hand takes the new zoom; others keep theirs.
  if (iw::kit::Weapon* weapon = playerWeapons ? playerWeapons->current() : nullptr) weapon->zoomFOV = fov;
}

void GameStat::WeaponSelectionPanel() {
  // isClick stands for the panel being open, so code that shows or hides the panel elsewhere has
  // to keep it in step or the next press does the opposite.
  show(weaponSelectionPanel, !isClick);
  isClick = !isClick;
}

void GameStat::FireBtnDisable(bool state) {
  // The state is passed on as it is: true shows the fire buttons and false hides them, despite the
  // method's name.
  for (const auto& button : fireBtns) show(button, state);
}

void GameStat::GernadePanelDisable() {
  // The flag is shared through GameConfiguration, so it is cleared together with the panel to keep
  // the two in agreement.
  GameConfiguration::isGernadePanelActive = false;
  show(gernadePanel, false);
}

void GameStat::RewardClose() {
  show(rewardPanel, false);
  OrbelSoundManager::Click();
}

void GameStat::CustomCrossPromoClick() { engine().application().openURL(crossPromoLink); }
