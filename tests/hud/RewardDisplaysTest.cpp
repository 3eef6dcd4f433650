/*
 * Checks the displays that show rewards and results: labels that count up, a bar that fills, cash
 * labels and the panel at the end of an infinite run. The tests build a component on an inactive
 * object, fill in its fields, activate it and then step the engine by hand, reading the label
 * texts or the fill that come out. Sounds, log lines and profile values are read back too. Many
 * results depend on how long the engine has run, so the waits and frame steps belong to the
 * expected numbers.
 */
#include <gmock/gmock.h>

#include "HudFixture.h"
#include "analytics/OrbelAnalyticsManager.h"
#include "combat/CustomCharacterController.h"
#include "hud/BarAnim.h"
#include "hud/CoinAnimate.h"
#include "hud/FailPanelInfinitMode.h"
#include "hud/ShowScore.h"
#include "match/EnemyCounter.h"
#include "profile/GameConfiguration.h"
#include "support/LogCapture.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr double kStep = 0.01;  // one count step per frame

class RewardDisplaysTest : public HudTest {
 protected:
  // A count-up panel over labels holding `targets`.
  CoinAnimate& coins(const std::vector<std::string>& targets) {
    return make<CoinAnimate>("Rewards", [&](CoinAnimate& c) {
      // The labels are filled before the panel is activated, because the panel takes each target
      // from the text its label holds.
      for (const std::string& target : targets) {
        Handle<Text> label = widget<Text>("Reward", &c.gameObject().transform());
        label->text = target;
        c.texts.push_back(label);
      }
    });
  }
  // Every value `label` shows, in order, until it has held the same text for a second.
  std::vector<std::string> shownBy(const Text& label) {
    // The text before the first tick goes in first, so a count to 100 opens with "100" and then
    // the blank. Only changes are recorded, and 100 unchanged frames of 0.01 s end the loop. The
    // blank wait before a count must stay shorter than that second, or the list would end at the
    // blank.
    std::vector<std::string> shown{label.text};
    int still = 0;
    while (still < 100) {
      engine.tick(kStep);
      if (label.text == shown.back()) {
        ++still;
      } else {
        shown.push_back(label.text);
        still = 0;
      }
    }
    return shown;
  }
  int typingSounds() {
    int n = 0;
    for (const std::string& clip : played()) n += clip == "typewriter-key" ? 1 : 0;
    return n;
  }
  // Googletest builds a new fixture for each test, so the capture starts empty and is already
  // running when SetUp begins.
  LogCapture log;
};

// The count goes on while the value is not above the target, so it overshoots once and is then put
// back: 100 gives 3, 6, ..., 99, 102, 100. A target that the step divides is passed as well: 3000
// is followed by 3030 and then 3000 again, and a target of 0 shows 1 before it returns to 0.
TEST_F(RewardDisplaysTest, CountsUpByTheTargetsStepAndEndsOnTheTarget) {
  struct Case {
    int target;
    int step;
  };
  // 3000 counts like the tier above it, as 1000 and 5000 do; small targets still count by 1.
  const Case cases[] = {{100, 3}, {2999, 59}, {3000, 30}, {3001, 30}, {6000, 360}, {29, 1}, {0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(CoinAnimate::StepFor(c.target), c.step);
    CoinAnimate& panel = coins({std::to_string(c.target)});
    std::vector<std::string> expected{std::to_string(c.target), ""};
    int value = 0;
    do {
      value += c.step;
      expected.push_back(std::to_string(value));
    } while (value <= c.target);
    expected.push_back(std::to_string(c.target));
    EXPECT_THAT(shownBy(*panel.texts[0]), ElementsAreArray(expected));
    engine.destroy(panel.gameObject());
  }
}

TEST_F(RewardDisplaysTest, WaitsInRealTimeAndTypesOnlyOnTheLastLabelsSteps) {
  // With the game clock stopped, a wait or count that used scaled time would never move on.
  engine.setTimeScale(0.0f);
  CoinAnimate& panel = coins({"6000", "100"});
  Text& first = *panel.texts[0];
  Text& second = *panel.texts[1];
  EXPECT_TRUE(panel.last);
  runFor(0.78);
  EXPECT_EQ(first.text, "");
  EXPECT_EQ(second.text, "");
  runFor(2.0);
  EXPECT_EQ(first.text, "6000");
  EXPECT_EQ(second.text, "100");
  // These are the second label's steps alone. The first label passes 6000 in 17 steps of 360,
  // ending at 6120, and would bring the total to 51 if it typed too.
  EXPECT_EQ(typingSounds(), 34);  // 3, 6, ..., 102
  // Each typing sound also leaves a log line that holds just the clip's name.
  int lines = 0;
  for (const std::string& line : log.texts()) lines += line == "typewriter-key" ? 1 : 0;
  EXPECT_EQ(lines, 34);

  sound().setSoundValue(0);  // shown again with sound off: the same counts, silent
  panel.gameObject().setActive(false);
  first.text = "6000";
  second.text = "100";
  panel.gameObject().setActive(true);
  EXPECT_FALSE(panel.last);
  runFor(2.0);
  EXPECT_EQ(second.text, "100");
  // The list of played sounds still holds those of the first showing, so an unchanged total means
  // that the second count was silent.
  EXPECT_EQ(typingSounds(), 34);
}

TEST_F(RewardDisplaysTest, EnablingAgainMidCountStartsOneFreshCount) {
  CoinAnimate& panel = coins({"100"});
  runFor(0.9);  // a few steps in
  panel.setEnabled(false);
  // The interrupted count has overwritten the label, and the panel would take that partial value
  // as its new target.
  panel.texts[0]->text = "100";
  panel.setEnabled(true);
  std::vector<std::string> shown = shownBy(*panel.texts[0]);
  // Guards the begin() + 4 below, which would run past the end of a shorter list.
  ASSERT_GE(shown.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(shown.begin(), shown.begin() + 4), ElementsAre("100", "", "3", "6"));
  // Two opening texts, 34 steps and the final target make 37. An old count still running beside
  // the new one would add values of its own.
  EXPECT_EQ(shown.size(), 37u);  // "100", "", 3 ... 102, "100"
}

// A bad label does not stop its neighbour from ending on 40. The number in the message is the
// label's index in texts.
TEST_F(RewardDisplaysTest, ALabelThatHoldsNoWholeNumberIsLeftAlone) {
  CoinAnimate& panel = coins({"x12", "40"});
  runFor(2.0);
  EXPECT_EQ(panel.texts[0]->text, "x12");
  EXPECT_EQ(panel.texts[1]->text, "40");
  EXPECT_THAT(log.at(LogLevel::Error),
              ElementsAre("CoinAnimate: Rewards: label 0 holds \"x12\", not a whole number; left as it is"));
}

TEST_F(RewardDisplaysTest, TheBarGrowsAtOneAndAHalfPerSecondAndRestartsWhenShown) {
  BarAnim& bar = make<BarAnim>("Bar", [this](BarAnim& b) {
    b.Amount = 1.0f;
    b.Fill = widget<Image>("Fill");
  });
  runFor(0.5);
  // Half a second at 1.5 per second gives about 0.75, and the tolerance of 0.03 equals 0.02 s of
  // growth.
  EXPECT_NEAR(bar.Fill->fillAmount, 0.74f, 0.03f);
  runFor(0.5);
  float stopped = bar.Fill->fillAmount;
  // The fill comes to rest a little short of 1. The exact comparison after another half second
  // shows that it has really stopped.
  EXPECT_LT(stopped, 1.0f);
  EXPECT_GT(stopped, 0.97f);
  runFor(0.5);
  EXPECT_EQ(bar.Fill->fillAmount, stopped);
  bar.gameObject().setActive(false);
  bar.gameObject().setActive(true);
  // No tick has run since the bar was shown again, so enabling it is what empties the fill.
  EXPECT_EQ(bar.Fill->fillAmount, 0.0f);
}

TEST_F(RewardDisplaysTest, TheCashLabelsFollowTheCash) {
  ShowScore& score = make<ShowScore>("Score", [this](ShowScore& s) {
    s.MenuScore = widget<Text>("Menu");
    s.LevelScore = widget<Text>("Level");
    s.GunScore = widget<Text>("Gun");
    s.grenadeScore = widget<Text>("Grenade");
    s.talentScore = widget<Text>("Talent");
    s.teamSelectionScore = widget<Text>("Team");
  });
  GameConfiguration::SetTotalCash(4200);
  engine.tick(kFrameDelta);
  score.GunScore->text = "stale";
  GameConfiguration::SetTotalCash(4100);
  engine.tick(kFrameDelta);
  for (const Handle<Text>* label : {&score.MenuScore, &score.LevelScore, &score.GunScore, &score.grenadeScore,
                                    &score.talentScore, &score.teamSelectionScore}) {
    EXPECT_EQ((*label)->text, "4100");
  }
  // The cash stays the same this time, so the label must be rewritten by an ordinary frame and not
  // just when the amount changes.
  score.GunScore->text = "stale";
  engine.tick(kFrameDelta);
  EXPECT_EQ(score.GunScore->text, "4100");
}

class InfiniteFailPanelTest : public RewardDisplaysTest {
 protected:
  void SetUp() override {
    RewardDisplaysTest::SetUp();
    GameObject& analytics = engine.createObject("Analytics");
    // Kept inactive until _DebugMode is set, so the manager already has the flag when it wakes.
    analytics.setActive(false);
    analytics.addComponent<OrbelAnalyticsManager>()._DebugMode = true;
    analytics.setActive(true);
    // The match's counter and player, registered but never set up.
    GameObject& match = engine.createObject("Match");
    match.setActive(false);
    EnemyCounter::instance = Handle<EnemyCounter>(&match.addComponent<EnemyCounter>());
    CustomCharacterController::instance =
        Handle<CustomCharacterController>(&match.addComponent<CustomCharacterController>());
    engine.tick(kFrameDelta);
    // Drops what was logged during set-up, so that reports() finds only what the panel sends.
    log.clear();
  }
  // The panel after a run with `kills` and `flags`; its labels hold "-" as the scene left them.
  std::vector<std::string> failWith(int kills, int flags) {
    // Both values are set before make activates the panel, which reads them as this run's result.
    // RemainingEnemies carries the kills here.
    EnemyCounter::instance->RemainingEnemies = kills;
    CustomCharacterController::instance->flagCapturedNumbers = flags;
    FailPanelInfinitMode& panel = make<FailPanelInfinitMode>("FailPanel", [this](FailPanelInfinitMode& p) {
      for (Handle<Text>* label : {&p.previousEnemyKillsText, &p.currentEnemyKillsText, &p.previousFlagsCapturedText,
                                  &p.currentFlagsCapturedText}) {
        *label = widget<Text>("Label");
        (*label)->text = "-";
      }
    });
    engine.tick(kFrameDelta);
    return {panel.previousEnemyKillsText->text, panel.currentEnemyKillsText->text,
            panel.previousFlagsCapturedText->text, panel.currentFlagsCapturedText->text};
  }
  // "Once" at 1 marks the profile as holding an earlier run. Without it the panel takes the run as
  // the first and compares it with 0.
  static void storeEarlierRun(int kills, int flags) {
    GameConfiguration::SetIntegerKeyValue("Once", 1);
    GameConfiguration::SetIntegerKeyValue("PreviousEnemyKills", kills);
    GameConfiguration::SetIntegerKeyValue("PreviousFlagCaptured", flags);
  }
  static std::vector<int> storedRun() {
    // The default of -1 tells a key that was never stored from a stored 0.
    return {GameConfiguration::GetIntegerKeyValue("Once", -1),
            GameConfiguration::GetIntegerKeyValue("PreviousEnemyKills", -1),
            GameConfiguration::GetIntegerKeyValue("PreviousFlagCaptured", -1)};
  }
  std::vector<std::string> reports() const {
    std::vector<std::string> out;
    for (const std::string& line : log.texts()) {
      // The 7 is the length of "EVENT: ", so only the event's own text is kept. A matching line is
      // expected to contain that marker.
      if (line.find("Infinite Mode") != std::string::npos) out.push_back(line.substr(line.rfind("EVENT: ") + 7));
    }
    return out;
  }
};

TEST_F(InfiniteFailPanelTest, TheFirstPanelShowsThisRunAgainstNothingAndStoresIt) {
  EXPECT_THAT(failWith(5, 0), ElementsAre("0", "5", "0", "0"));
  EXPECT_THAT(storedRun(), ElementsAre(1, 5, 0));
  EXPECT_THAT(reports(), ElementsAre("Infinite Mode Level Total Flags Captured: 0",
                                     "Infinite Mode Level Total Enemies Killed: 5"));
}

TEST_F(InfiniteFailPanelTest, ALaterRunWithNothingLeavesTheLabelsAndTheProfileAlone) {
  storeEarlierRun(8, 1);
  EXPECT_THAT(failWith(0, 0), ElementsAre("-", "-", "-", "-"));
  EXPECT_THAT(storedRun(), ElementsAre(1, 8, 1));
  // The events go out even when there is nothing to show or store.
  EXPECT_THAT(reports(), ElementsAre("Infinite Mode Level Total Flags Captured: 0",
                                     "Infinite Mode Level Total Enemies Killed: 0"));
}

TEST_F(InfiniteFailPanelTest, ALaterRunWithKillsShowsTheEarlierKillsAndStoresItsOwn) {
  storeEarlierRun(8, 0);
  // Kills alone are enough to write all four labels, so the flag labels turn from "-" to "0".
  EXPECT_THAT(failWith(3, 0), ElementsAre("8", "3", "0", "0"));
  EXPECT_THAT(storedRun(), ElementsAre(1, 3, 0));
}

TEST_F(InfiniteFailPanelTest, ALaterRunWithKillsAndFlagsEndsShowingTheKillsJustStored) {
  storeEarlierRun(8, 1);
  // The previous-kills label ends on 3, not 8, because this run's kills are stored before that
  // label is last written. The previous-flags label still shows the earlier 1.
  EXPECT_THAT(failWith(3, 2), ElementsAre("3", "3", "1", "2"));
  EXPECT_THAT(storedRun(), ElementsAre(1, 3, 2));
  EXPECT_THAT(reports(), ElementsAre("Infinite Mode Level Total Flags Captured: 2",
                                     "Infinite Mode Level Total Enemies Killed: 3"));
}

}  // namespace
}  // namespace iw::test
