/*
 * Plays matches to their end and checks who wins, when the result panel appears and what is paid.
 * The fixture starts a match without opening enemies, so tests report deaths, set the clock or
 * write the counters themselves. From there the manager leads to victory or failure, by way of a
 * timed sequence or at once, and the statistics object shows the panel and pays. Several tests
 * reach the end twice, because payout, level advance and bonus must each happen once per match.
 * Panels stop game time, so whatever follows them runs in real time.
 */
#include <limits>

#include "match/MatchFixture.h"
#include "match/OnObjectives.h"

namespace iw::test {
namespace {

class BattleOutcomeTest : public MatchFixture {
 protected:
  // A match whose fighters arrive only when a test asks for them.
  void startMatch(int mode) {
    choose(mode);
    build();
    // Has to be set after the manager is built and before the match begins, when it would bring in
    // the opening enemies.
    manager->env_Enem_Player_SP_Array[0].enemies_PerLevel_AtStart = 0;
    begin();
  }
  bool shown(const Handle<GameObject>& panel) const { return panel && panel->activeSelf(); }
  // A team battle at `my` to `theirs` whose clock runs out in the next frame.
  void lastMomentOfTeamBattle(int my, int theirs) {
    startMatch(2);
    GameStat::myPoints = my;
    GameStat::oponentsPoints = theirs;
    manager->min = 0.0f;
    // Less than one frame, so the next tick takes the clock below zero.
    manager->sec = 0.01f;
    manager->useTime = true;
  }
};

TEST_F(BattleOutcomeTest, TeamBattleWonOnPointsShowsTheResultAboutSevenSecondsLater) {
  startMatch(2);
  GameStat::myPoints = GameStat::oponentsPoints = 29;
  // Argument 2 reports an enemy's death and scores for the player's side; 29 becomes 30, which
  // wins.
  manager->OnAIDie(2);
  EXPECT_EQ(GameStat::myPoints, 30);
  EXPECT_EQ(stat->myKills->text, " 30");
  run(2.0);
  manager->OnAIDie(2);  // deaths on the way still count (a mate's would start the failure routine)
  EXPECT_EQ(GameStat::myPoints, 31);
  run(4.8);
  EXPECT_FALSE(shown(stat->victoryPanel));
  // That makes 7.1 s since the winning death; at 6.8 s the panel was still hidden.
  run(0.3);
  EXPECT_TRUE(shown(stat->victoryPanel));
  EXPECT_EQ(stat->victoryDefeatText->text, "Victory");
  EXPECT_TRUE(stat->isGameComplete);
  EXPECT_EQ(engine.time().timeScale, 0.0f);
}

TEST_F(BattleOutcomeTest, TeamBattleAtTimeUpIsDecidedAtOnceAndLaterDeathsScoreNothing) {
  lastMomentOfTeamBattle(10, 4);
  engine.tick(kFrameDelta);
  EXPECT_TRUE(shown(stat->victoryPanel));
  EXPECT_EQ(stat->victoryDefeatText->text, "Victory");
  EXPECT_FALSE(manager->useTime);
  manager->OnAIDie(2);
  manager->OnAIDie(1);
  EXPECT_EQ(GameStat::myPoints, 10);
  EXPECT_EQ(GameStat::oponentsPoints, 4);
}

TEST_F(BattleOutcomeTest, TheRevivalPointMakesThirtyWithoutEndingTheNextDeathEndsIt) {
  startMatch(2);
  GameStat::oponentsPoints = 29;
  kit::DamageInfo hit;
  hit.amount = 1000.0f;
  player->applyDamage(hit);
  run(3.1);
  EXPECT_EQ(GameStat::oponentsPoints, 30);
  EXPECT_EQ(stat->oponentKills->text, " 30");
  EXPECT_TRUE(shown(stat->rebornScreen));
  EXPECT_FLOAT_EQ(player->hitPoints, 30.0f);
  run(5.0);
  EXPECT_FALSE(shown(stat->victoryPanel));
  EXPECT_FALSE(shown(stat->rebornScreen));
  // The point goes to the player's side, but the check that follows a death finds the opponents
  // already at 30 and ends the match as a defeat.
  manager->OnAIDie(2);
  run(3.1);  // the failure routine: strip after 1 s, result 2 s later
  EXPECT_TRUE(shown(stat->victoryPanel));
  EXPECT_EQ(stat->victoryDefeatText->text, "Defeat");
  EXPECT_TRUE(stat->isGameOver);
}

TEST_F(BattleOutcomeTest, WavesMatchIsWonAfterTheLastEnemyAndPaysKillsAndHeadShots) {
  startMatch(0);
  EXPECT_EQ(manager->totalEnemies_To_Be_Killed, 12);
  manager->totalEnemies_Spawned = 12;
  for (int i = 0; i < 12; ++i) manager->OnAIDie(2);
  EXPECT_EQ(manager->totalEnemies_To_Be_Killed, 0);
  // The payout is worked out from this count, the level's enemies minus those remaining, so it is
  // written by hand here.
  counter->RemainingEnemies = 0;
  counter->HeadSHotCOunter = 3;
  int before = cash();
  manager->Check_If_All_Enemies_Dead();
  run(6.9);
  EXPECT_FALSE(shown(stat->CompletePanel));
  run(0.2);
  EXPECT_TRUE(shown(stat->CompletePanel));
  EXPECT_EQ(cash() - before, 12 * 200 + 3 * 50);
  // The offer is twice the payout: 12 * 200 + 3 * 50 = 2550, doubled to 5100.
  EXPECT_EQ(manager->doubleRewardTxt->text, "5100");
  EXPECT_EQ(engine.time().timeScale, 0.0f);
}

TEST_F(BattleOutcomeTest, AMatchPaysAndAdvancesOnce) {
  startMatch(0);
  counter->RemainingEnemies = 2;  // 10 of 12 killed
  int before = cash();
  stat->CompleteFun();
  stat->CompleteFun();  // a second victory sequence reaching its end in the same frame
  EXPECT_EQ(cash() - before, 2000);
  // The match was level 0; one advance leads to level 1, and a second payout would also have moved
  // it further.
  EXPECT_EQ(GameConfiguration::GetSelectedLevel(0), 1);
  EXPECT_EQ(GameConfiguration::GetCompleteLevel(0), 2);
}

TEST_F(BattleOutcomeTest, ATimeOutDefeatPaysOnceWhenTheResultButtonFailsAgain) {
  lastMomentOfTeamBattle(3, 5);
  int before = cash();
  engine.tick(kFrameDelta);
  EXPECT_EQ(stat->victoryDefeatText->text, "Defeat");
  EXPECT_EQ(stat->FailDueTo, "Time");
  EXPECT_EQ(cash() - before, 600);
  // Fails the match a second time: the reason is replaced, but no cash is added.
  stat->NextButtonClicked();
  EXPECT_EQ(stat->FailDueTo, "Greater Number of Enemies Kill");
  EXPECT_EQ(cash() - before, 600);
  EXPECT_TRUE(shown(stat->FailPanel));
}

// Never ends by itself, so something else has to stop it. It keeps a reference to the caller's
// counter across its waits, which means the counter must outlive the running routine.
Routine countSeconds(int& seconds) {
  for (;;) {
    co_await iw::seconds(1.0);
    ++seconds;
  }
}

TEST_F(BattleOutcomeTest, TheVictorySequenceStopsTheObjectivesRoutines) {
  auto& objectives = object("Objectives", true).addComponent<OnObjectives>();
  startMatch(0);
  int seconds = 0;
  objectives.startRoutine(countSeconds(seconds));  // stands in for the voice-line loop
  manager->startRoutine(manager->LevelComplete());
  run(2.5);
  // Left running, the routine would have counted two seconds by now and five by the end of the
  // test.
  EXPECT_LE(seconds, 1);
  int stoppedAt = seconds;
  run(3.0);
  EXPECT_EQ(seconds, stoppedAt);
}

TEST_F(BattleOutcomeTest, TheTimerEndsInTheFrameThatTakesItBelowZero) {
  startMatch(0);
  manager->min = 0.0f;
  manager->sec = 0.25f;  // a long frame (the engine caps one at 1/3 s) takes it to -0.05
  manager->useTime = true;
  engine.tick(0.3);
  EXPECT_FALSE(manager->useTime);
  EXPECT_EQ(stat->FailDueTo, "time");
}

// The remainder is dropped at a roll-over: 0.2 - 0.3 gives -0.1, and the seconds restart at
// exactly 60. The text of that frame still has the old minute. One frame later 59.7 is rounded up
// and reads 00:60.
TEST_F(BattleOutcomeTest, TheTimerShowsSixtySecondsForOneFrameAfterAMinuteRollsOver) {
  startMatch(0);
  manager->min = 1.0f;
  manager->sec = 0.2f;
  manager->useTime = true;
  engine.tick(0.3);
  EXPECT_EQ(manager->gameplayTimeText->text, "01:00");
  EXPECT_FLOAT_EQ(manager->min, 0.0f);
  EXPECT_FLOAT_EQ(manager->sec, 60.0f);
  engine.tick(0.3);
  EXPECT_EQ(manager->gameplayTimeText->text, "00:60");
  EXPECT_TRUE(manager->useTime);
}

TEST_F(BattleOutcomeTest, TheMoreCoinsTalentPaysItsShareOfThePayoutOncePerWin) {
  GameConfiguration::SetIntegerKeyValue("ItemUnlocked_1", 1);
  GameConfiguration::SetIntegerKeyValue("ItemUnlocked_1_LvlNumber_", 2);
  startMatch(0);
  counter->RemainingEnemies = 0;  // 12 kills: 2400
  int before = cash();
  stat->CompleteFun();
  EXPECT_EQ(cash() - before, 2400);
  run(9.9);  // real time under the panel's time scale 0
  EXPECT_EQ(cash() - before, 2400);
  run(0.2);
  // Level 2 adds 30 percent: 2400 * 0.3 = 720, paid about ten seconds after the panel appears.
  EXPECT_EQ(cash() - before, 2400 + 720);
  EXPECT_EQ(manager->TotalCash->text, "3120");
  EXPECT_EQ(stat->moreCoinsText->text, "+30%");
  EXPECT_TRUE(shown(stat->moreCoinsBtn));
  // Leaving pays a bonus that is still outstanding; this one is already paid, so the cash stays as
  // it is.
  stat->Restart();
  EXPECT_EQ(cash() - before, 2400 + 720);
}

TEST_F(BattleOutcomeTest, LeavingBeforeTheBonusIsShownStillPaysItOnce) {
  GameConfiguration::SetIntegerKeyValue("ItemUnlocked_1", 1);
  GameConfiguration::SetIntegerKeyValue("ItemUnlocked_1_LvlNumber_", 1);
  startMatch(0);
  counter->RemainingEnemies = 2;  // 2000
  int before = cash();
  stat->CompleteFun();
  stat->Restart();
  // Level 1 adds 15 percent of 2000, paid on leaving instead of after the wait.
  EXPECT_EQ(cash() - before, 2000 + 300);
  run(11.0);
  EXPECT_EQ(cash() - before, 2000 + 300);
}

TEST_F(BattleOutcomeTest, ThePayoutAndItsBonusStopAtTheLargestCash) {
  GameConfiguration::SetIntegerKeyValue("ItemUnlocked_1", 1);
  GameConfiguration::SetIntegerKeyValue("ItemUnlocked_1_LvlNumber_", 1);
  const int most = std::numeric_limits<std::int32_t>::max();
  // Only 1000 below the largest value, so adding 2000 would overflow if the sum were not capped.
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::CashKey, most - 1000);
  startMatch(0);
  counter->RemainingEnemies = 2;  // 2000
  stat->CompleteFun();
  EXPECT_EQ(cash(), most);
  stat->Restart();  // and the bonus
  EXPECT_EQ(cash(), most);
}

TEST_F(BattleOutcomeTest, NoPayoutNoBonus) {
  startMatch(0);
  // The bonus is a share of the match's payout, and 30 percent of nothing is nothing.
  manager->AddMoreCoins(30);
  EXPECT_EQ(manager->TotalCash->text, "0");
  EXPECT_EQ(cash(), 0);
}

}  // namespace
}  // namespace iw::test
