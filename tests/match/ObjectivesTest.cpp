/*
 * Drives the objectives panel from its opening to the OK press and checks what the press sets off:
 * the click, the match timer, the talents bar and the voice lines. SetUp builds the sound manager,
 * the hidden panel and the component for each test; a wave manager or match object is added only
 * by the tests that need one. Clip order is read through played(), and gapsSinceOk turns the same
 * journal into waiting times.
 */
#include <gmock/gmock.h>

#include "PiecesFixture.h"
#include "match/GameStat.h"
#include "match/OnObjectives.h"
#include "profile/GameConfiguration.h"
#include "support/MatchStarts.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;

class ObjectivesTest : public PiecesTest {
 protected:
  void SetUp() override {
    addSoundManager();
    GameObject& object = engine.createObject("Objectives");
    panel = &engine.createObject("ObjectivePanel");
    panel->setActive(false);
    objectives = &object.addComponent<OnObjectives>();
    objectives->ObjectivePanel = Handle<GameObject>(panel);
  }
  // The seconds between each clip started and the one before it (the first after the OK press).
  std::vector<double> gapsSinceOk(double okTime) {
    std::vector<double> gaps;
    double last = okTime;
    for (const Played& p : playedAt()) {
      // The OK click is stamped at okTime itself, so it drops out here together with whatever
      // played earlier, and the first gap is the wait for the first voice line.
      if (p.time <= okTime) continue;
      gaps.push_back(p.time - last);
      last = p.time;
    }
    return gaps;
  }

  GameObject* panel = nullptr;
  OnObjectives* objectives = nullptr;
};

TEST_F(ObjectivesTest, OkStartsTheMatchAfterTheClickWithTimerAndTalents) {
  GameConfiguration::SetSelectedMode(0);
  startMatch(engine);
  GameConfiguration::SetIntegerKeyValue("CombatValue", 1);
  GameObject& match = engine.createObject("Match");
  GameObject& talents = engine.createObject("TalentsBar");
  talents.setActive(false);
  // The match stays inactive until talentsBar is set, so GameStat has its handle by the time the
  // object wakes.
  match.setActive(false);
  match.addComponent<GameStat>().talentsBar = Handle<GameObject>(&talents);
  match.setActive(true);
  MyNPCWaveManager& manager = registerWaveManager();
  Handle<OnObjectives> second(&engine.createObject("Objectives2").addComponent<OnObjectives>());
  engine.tick(kFrameDelta);
  EXPECT_FALSE(second);  // a second panel removes itself
  EXPECT_EQ(OnObjectives::instance.get(), objectives);

  objectives->MyFun();
  EXPECT_TRUE(panel->activeSelf());
  engine.setTimeScale(0.0f);
  objectives->OkButtonWork();
  EXPECT_THAT(played(), ElementsAre("button_click"));  // the voice lines wait for game time
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  EXPECT_TRUE(manager.useTime);
  EXPECT_TRUE(talents.activeSelf());
}

TEST_F(ObjectivesTest, TheMatchTimerStartsInAWavesMatchOrATeamBattleOnly) {
  struct Case {
    GameMode mode;
    bool timer;
  };
  for (const Case& c : {Case{GameMode::Waves, true}, Case{GameMode::TeamBattle, true}, Case{GameMode::Story, false}}) {
    GameConfiguration::SetSelectedMode(c.mode);
    startMatch(engine);
    // A new manager replaces the registered one in each pass, so a timer started for an earlier
    // mode cannot be mistaken for this one's.
    MyNPCWaveManager& manager = registerWaveManager();
    objectives->OkButtonWork();
    EXPECT_EQ(manager.useTime, c.timer) << static_cast<int>(c.mode);
  }
}

TEST_F(ObjectivesTest, VoiceLinesRunInGameTimeAndLoopEvery26SecondsUntilStopped) {
  double ok = engine.time().unscaledTime;
  objectives->OkButtonWork();  // no wave manager, no match object: only their steps are skipped
  runFor(60.0);
  std::vector<std::string> names = played();
  ASSERT_GE(names.size(), 11u);
  EXPECT_THAT(
      std::vector<std::string>(names.begin(), names.begin() + 11),
      ElementsAre("button_click", "iSR-Good_Luck", "iSR-Go_Go_Go", "fire2", "You are someone else", "fireonenemy",
                  "specify fire on target", "take that", "fire2", "You are someone else", "fireonenemy"));
  // Two opening waits, then a lap of 4 + 6 + 6 + 3 + 7 = 26 s. The twelve gaps cover two laps and
  // add up to 53.5 s, which fits in the 60 s run.
  const double expected[] = {0.5, 1.0, 4.0, 6.0, 6.0, 3.0, 7.0, 4.0, 6.0, 6.0, 3.0, 7.0};
  std::vector<double> gaps = gapsSinceOk(ok);
  ASSERT_GE(gaps.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_NEAR(gaps[i], expected[i] + kFrameDelta / 2, kFrameDelta) << i;  // a wait ends on the frame it is due
  }

  std::size_t before = played().size();
  engine.setTimeScale(0.0f);
  runFor(30.0);
  EXPECT_EQ(played().size(), before);
  engine.setTimeScale(1.0f);
  // The longest wait is 7 s, so 8 s of game time must bring at least one more clip.
  runFor(8.0);
  EXPECT_GT(played().size(), before);

  objectives->stopAllRoutines();
  before = played().size();
  runFor(60.0);
  EXPECT_EQ(played().size(), before);
}

}  // namespace
}  // namespace iw::test
