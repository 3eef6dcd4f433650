#include <gmock/gmock.h>

#include "levels/GameController.h"
#include "levels/StroyModeManager.h"
#include "match/GameStat.h"
#include "profile/GameConfiguration.h"
#include "scenarios/MatchScenarioFixture.h"

namespace iw::test {
namespace {

using ::testing::HasSubstr;

using StoryAndLevelsScenarioTest = MatchScenarioTest;

TEST_F(StoryAndLevelsScenarioTest, TheBotWalksTheStoryRouteToItsEndAndIsPaidForIt) {
  int before = GameConfiguration::GetTotalCash();
  std::string transcript = play({.mode = kit::GameMode::Story, .map = {}, .level = {}, .matches = 1});
  for (int k = 1; k <= 4; ++k) EXPECT_THAT(transcript, HasSubstr("] checkpoint " + std::to_string(k) + "\n"));
  for (int n = 1; n <= 3; ++n) EXPECT_THAT(transcript, HasSubstr("] milestone " + std::to_string(n) + "\n"));
  EXPECT_THAT(transcript, HasSubstr("] final checkpoint\n"));
  auto r = result(transcript);
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r["mode"], "story");
  EXPECT_EQ(r["outcome"], "complete");
  EXPECT_EQ(number(r, "kills"), 22);
  // 200 a route enemy and a unit a second left of the 8:40.
  EXPECT_GT(number(r, "payout"), 22 * 200);
  EXPECT_LT(number(r, "payout"), 22 * 200 + 520);
  expectPaidOnce(r);
  // The menu's free claim and the first daily reward came before the match.
  EXPECT_EQ(std::stoi(r["cash"]), before + 1000 + 250);
}

TEST_F(StoryAndLevelsScenarioTest, AStoryLostOnTimeShowsTheFailPanelWithTheGameStopped) {
  engine->addSceneLoadedListener([](const SceneInfo&) {
    if (StroyModeManager* story = StroyModeManager::instance.get()) {
      story->min = 0.0f;
      story->sec = 6.0f;
    }
  });
  bool failPanelUp = false;
  float scaleThen = 1.0f;
  engine->addTimeScaleListener([&](float scale) {
    GameStat* stat = GameStat::instance.get();
    if (stat && stat->FailPanel && stat->FailPanel->activeSelf()) {
      failPanelUp = true;
      scaleThen = scale;
    }
  });
  auto r = result(play({.mode = kit::GameMode::Story, .map = {}, .level = {}, .matches = 1}));
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r["outcome"], "failed");
  EXPECT_EQ(r["reason"], "time");
  EXPECT_EQ(number(r, "payout"), 0);
  expectPaidOnce(r);
  EXPECT_TRUE(failPanelUp);
  EXPECT_EQ(scaleThen, 0.0f);
}

TEST_F(StoryAndLevelsScenarioTest, TheBotCompletesALevelOfEachTypeInTheLevelFramework) {
  struct Case {
    int level;
    int reward;  // the level's own, before the kills, head shots and the bonus
  };
  for (const Case& c : {Case{0, 100}, Case{1, 150}, Case{2, 200}, Case{3, 150}, Case{4, 200}, Case{5, 250}}) {
    SCOPED_TRACE(c.level);
    SetUp();
    auto r = result(play({.mode = {}, .map = {}, .level = c.level, .matches = 1}, {}, "GamePlay"));
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r["mode"], "level");
    EXPECT_EQ(number(r, "level"), c.level);
    EXPECT_EQ(r["outcome"], "complete");
    EXPECT_EQ(number(r, "payout"), c.reward + number(r, "headshots") + 10 * number(r, "kills") + 50);
    expectPaidOnce(r);
    EXPECT_EQ(GameConfiguration::GetIntegerKeyValue(GameConfiguration::CompletedLevelsKey, 0), c.level + 2);
  }
}

TEST_F(StoryAndLevelsScenarioTest, NextPlaysTheFollowingLevelAndEachResultBalancesItsOwnCash) {
  std::string transcript = play({.mode = {}, .map = {}, .level = 4, .matches = 3}, {}, "GamePlay");
  std::istringstream lines(transcript);
  std::vector<int> levels;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("] result ") == std::string::npos) continue;
    auto r = result(line);
    levels.push_back(number(r, "level"));
    expectPaidOnce(r);
  }
  // Past the last level the framework starts again at the first.
  EXPECT_EQ(levels, (std::vector<int>{4, 5, 0}));
}

}  // namespace
}  // namespace iw::test
