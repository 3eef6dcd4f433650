/*
 * Plays story routes through their waves, flags and final trigger to the payout, and covers
 * running out of time and coming back after a fall. Tests build a route with route(), which also
 * starts the manager; EnemiesCoroutine then releases a wave and kill() reports deaths. The last
 * death of a checkpoint places a flag at the next start or, after the last checkpoint, shows the
 * final trigger. ActiveNextMileStone opens the next checkpoint, and several later tests walk the
 * player into a trigger or flag instead of making such calls by hand.
 */
#include <gmock/gmock.h>

#include "kit/FighterBrain.h"
#include "match/OnObjectives.h"
#include "match/StoryFixture.h"

namespace iw::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(StoryTest, WavesFollowOnTheirCountAndAClearedCheckpointPlacesTheFlagAtTheNextStart) {
  route(2, 2, 3);
  // 2 checkpoints of 2 waves of 3 enemies make 12.
  EXPECT_EQ(story->totalEnemiesInMileStone, 12);
  EXPECT_EQ(player->transform().position(), (Vector3{3, 0, 0}));

  story->EnemiesCoroutine();
  std::vector<GameObject*> wave = placed("Raider");
  ASSERT_EQ(wave.size(), 3u);
  EXPECT_EQ(story->waveCounter, 1);
  // Enemy i takes spawn point i, which route() put at x = i and 20 units past the checkpoint's
  // start.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(wave[i]->transform().position(), (Vector3{float(i), 0, 20}));
  // Orders in turn: hunt the player, stand watch, the template's own.
  EXPECT_EQ(wave[0]->getComponent<kit::FighterBrain>()->order, kit::FighterOrder::Hunt);
  EXPECT_EQ(wave[0]->getComponent<kit::FighterBrain>()->huntTarget.get(), &player->gameObject());
  EXPECT_EQ(wave[1]->getComponent<kit::FighterBrain>()->order, kit::FighterOrder::StandWatch);
  EXPECT_FALSE(wave[2]->getComponent<kit::FighterBrain>()->huntTarget);

  kill(2);
  EXPECT_EQ(story->totalEnemies_Spawned, 3);
  kill(1);  // the third death releases wave 2 at once
  EXPECT_EQ(story->totalEnemies_Spawned, 6);
  EXPECT_EQ(story->waveCounter, 2);
  EXPECT_FALSE(checkpoint(0).objectToActive[0]->activeSelf());
  EXPECT_TRUE(checkpoint(0).objectToActive[1]->activeSelf());

  kill(2);
  EXPECT_TRUE(placed("RouteFlag").empty());
  kill(1);  // the sixth clears the checkpoint
  EXPECT_EQ(story->checkPointIndex, 1);
  // One sum checks that the three per-checkpoint counters went back to zero, while enemyKill
  // counts over the whole route and keeps its 6.
  EXPECT_EQ(story->totalEnemies_Spawned + story->totalEnemies_To_Be_Killed + story->enemies_Killed_In_Wave, 0);
  EXPECT_EQ(story->enemyKill, 6);
  std::vector<GameObject*> flags = placed("RouteFlag");
  ASSERT_EQ(flags.size(), 1u);
  EXPECT_EQ(flags[0]->transform().position(), (Vector3{3, 0, kCheckpointGap}));
  EXPECT_FALSE(story->finalCheckPoint->activeSelf());

  // Clearing a checkpoint moves the index on but leaves the next trigger hidden. It takes
  // ActiveNextMileStone to show that trigger, hide the old wave marker and reset the wave count.
  EXPECT_FALSE(checkpoint(1).checkPoint->activeSelf());
  story->ActiveNextMileStone();
  EXPECT_TRUE(checkpoint(1).checkPoint->activeSelf());
  EXPECT_FALSE(checkpoint(0).objectToActive[1]->activeSelf());
  EXPECT_EQ(story->waveCounter, 0);
}

TEST_F(StoryTest, AfterTheLastCheckpointTheFinalTriggerShowsDeathsAreIgnoredAndARevivalUsesTheLastStart) {
  route(2, 1, 2);
  for (int k = 0; k < 2; ++k) {
    if (k > 0) story->ActiveNextMileStone();
    story->EnemiesCoroutine();
    kill(2);
  }
  // The index now equals the number of checkpoints, one past the last entry of storyCheckPoints,
  // so it must not be used as a subscript without a check.
  EXPECT_EQ(story->checkPointIndex, 2);
  EXPECT_TRUE(story->finalCheckPoint->activeSelf());
  EXPECT_EQ(placed("RouteFlag").size(), 1u);  // only the one of checkpoint 1
  kill(1);
  EXPECT_EQ(story->enemyKill, 4);
  // Index 2 has no checkpoint of its own, so the player is put at the start of checkpoint 1, at z
  // = 40.
  story->PlayerInitialization(story->checkPointIndex);
  EXPECT_EQ(player->transform().position(), (Vector3{3, 0, kCheckpointGap}));
}

TEST_F(StoryTest, ThePayoutIsTwoHundredARouteEnemyAndAUnitASecondLeftAndShowsTheHeadShotsOnTop) {
  struct Case {
    float min, sec;
    int headShots;
    const char* left;
    int paid;
    const char* shownTotal;
  };
  // The 12 route enemies are worth 2400. A clock at 3 min 20.7 s leaves 3 x 60 + 20 = 200 whole
  // seconds, so 2600 is paid, and the two head shots add 50 each to the shown total only. A clock
  // at 7 min 5.9 s adds 425 and makes 2825; its label reads 7:5 because the seconds are not
  // padded.
  for (const Case& c : {Case{3, 20.7f, 2, "3:20", 2600, "2700"}, Case{7, 5.9f, 0, "7:5", 2825, "2825"}}) {
    SCOPED_TRACE(c.left);
    route(2, 2, 3);
    story->min = c.min;
    story->sec = c.sec;
    counter->HeadSHotCOunter = c.headShots;
    int before = cash();
    story->CheckStats();
    EXPECT_EQ(cash() - before, c.paid);
    EXPECT_EQ(story->Timeremain->text, c.left);
    EXPECT_EQ(story->TotalCash->text, c.shownTotal);
    EXPECT_EQ(story->totalEnemykilled->text, "x12");
    EXPECT_EQ(story->Coinenemykilled->text, "2400");
    EXPECT_EQ(story->HeadShot->text, "x" + std::to_string(c.headShots));
    EXPECT_EQ(story->Cointime->text, std::to_string(c.paid - 2400));
    // The old manager has to go before the next pass, whose route() creates its own.
    engine.destroy(story->gameObject());
    step();
  }
}

TEST_F(StoryTest, TheObjectivesStartTheTimerAndATimeOutShowsTheFailPanelAndStopsTime) {
  route(1, 1, 1);
  GameObject& objectives = object("Objectives");
  auto& panel = objectives.addComponent<OnObjectives>();
  objectives.setActive(true);
  EXPECT_FALSE(story->useTime);
  panel.OkButtonWork();
  EXPECT_TRUE(story->useTime);
  // Half a second on the clock runs out within the 30 steps below, while the fail panel is still
  // waiting its turn.
  story->min = 0.0f;
  story->sec = 0.5f;
  step(30);
  EXPECT_EQ(stat->FailDueTo, "time");
  EXPECT_FALSE(story->useTime);
  EXPECT_FALSE(stat->FailPanel->activeSelf());
  step(155);  // the strip for 2 s after 1 s, then the panel
  EXPECT_TRUE(stat->FailPanel->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 0.0f);
}

TEST_F(StoryTest, TheEnemyCounterShowsTheRouteKillsOverItsTotal) {
  // 5 checkpoints of 2 waves of 3 enemies give the 30 on the label.
  route(5, 2, 3);
  counter->RemainingText = text("Remaining");
  kill(4);
  step();
  EXPECT_EQ(counter->RemainingText->text, "4 / 30");
}

TEST_F(StoryTest, AFallenPlayerComesBackAtTheCurrentCheckpointWithTwoHundredHitPoints) {
  route(2, 1, 1);
  story->EnemiesCoroutine();
  kill(1);
  story->ActiveNextMileStone();
  // This spot is away from both starts, so the position checked below can only come from the
  // revival.
  player->transform().setPosition({9, 0, 9});
  player->applyDamage(1000.0f);
  step(155);
  EXPECT_TRUE(stat->rebornScreen->activeSelf());
  EXPECT_EQ(player->hitPoints, 200.0f);
  EXPECT_EQ(player->maximumHitpoints, 200.0f);
  EXPECT_EQ(player->transform().position(), (Vector3{3, 0, kCheckpointGap}));
  EXPECT_FALSE(stat->FailPanel->activeSelf());
}

// --- The player's reactions to the route ---------------------------------------------------------

TEST_F(StoryTest, WalkingIntoTheCheckpointReleasesItsFirstWaveAndTheTriggerGoes) {
  route(2, 2, 2);
  // The first trigger sits 10 units past the start at z = 0.
  walkTo({0, 0, 10});
  EXPECT_FALSE(checkpoint(0).checkPoint->activeSelf());
  EXPECT_EQ(story->waveCounter, 1);
  EXPECT_THAT(notes, Contains("checkpoint 1"));
}

TEST_F(StoryTest, ACapturedFlagCompletesAMilestoneWithItsLabelAndOpensTheNextCheckpoint) {
  route(2, 1, 1);
  controller->mileStoneCompleted = text("MileStone");
  // Hidden first, so that finding it active later proves the capture showed it.
  controller->mileStoneCompleted->gameObject().setActive(false);
  story->EnemiesCoroutine();
  kill(1);
  // The log begins after the checkpoint was cleared, so the exact match on events below covers
  // only what the flag sets off.
  LogCapture log;
  GameObject& flag = *placed("RouteFlag")[0];
  flag.setActive(true);  // the test's templates and their copies start hidden
  walkTo(flag.transform().position());
  step(104);
  EXPECT_TRUE(placed("RouteFlag").empty());
  EXPECT_EQ(controller->flagCapturedNumbers, 1);
  EXPECT_EQ(controller->mileStoneCompleted->text, "MileStone    1    Completed");
  EXPECT_TRUE(controller->mileStoneCompleted->gameObject().activeSelf());
  EXPECT_TRUE(checkpoint(1).checkPoint->activeSelf());
  EXPECT_THAT(events(log), ElementsAre("SM_milestone_1_cmplte"));
  EXPECT_THAT(notes, Contains("milestone 1"));
}

TEST_F(StoryTest, WithoutTheMilestoneLabelTheFlagGoesButCountsNoMilestone) {
  route(2, 1, 1);
  story->EnemiesCoroutine();
  kill(1);
  GameObject& flag = *placed("RouteFlag")[0];
  flag.setActive(true);
  walkTo(flag.transform().position());
  step(104);
  EXPECT_TRUE(placed("RouteFlag").empty());
  // The flag disappears with or without the label, but the count and the opening of checkpoint 1
  // depend on the label being set.
  EXPECT_EQ(controller->flagCapturedNumbers, 0);
  EXPECT_FALSE(checkpoint(1).checkPoint->activeSelf());
}

TEST_F(StoryTest, TheFinalTriggerPaysTheRouteAndCompletesTheMatchOnce) {
  route(1, 1, 2);
  story->EnemiesCoroutine();
  kill(2);
  ASSERT_TRUE(story->finalCheckPoint->activeSelf());
  LogCapture log;
  int before = cash();
  walkTo(story->finalCheckPoint->transform().position());
  // 400 for the two enemies plus 520 for the 8:40 still on the clock makes 920.
  EXPECT_EQ(cash() - before, 2 * 200 + 8 * 60 + 40);  // the timer was never started
  EXPECT_TRUE(stat->CompletePanel->activeSelf());
  // With its trigger hidden, the player cannot walk into it again and be paid twice.
  EXPECT_FALSE(story->finalCheckPoint->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 0.0f);
  EXPECT_THAT(events(log), Contains("SM_Cmplte"));
  EXPECT_THAT(notes, Contains("final checkpoint"));
}

}  // namespace
}  // namespace iw::test
