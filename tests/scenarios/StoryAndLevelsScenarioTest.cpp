#include <gmock/gmock.h>

#include "levels/GameController.h"
#include "match/GameStat.h"
#include "match/StroyModeManager.h"
#include "profile/GameConfiguration.h"
#include "scenarios/MatchScenarioFixture.h"

namespace iw::test {
namespace {

using ::testing::HasSubstr;

using StoryAndLevelsScenarioTest = MatchScenarioTest;

// A story is won some seven times in ten: the first seed that wins it.
TEST_F(StoryAndLevelsScenarioTest, TheBotWalksTheStoryRouteToItsEndAndIsPaidForIt) {
  std::string transcript =
      playUntil({.mode = kit::GameMode::Story, .map = {}, .level = {}, .matches = 1}, outcomeIs("complete"));
  for (int k = 1; k <= 4; ++k) EXPECT_THAT(transcript, HasSubstr("] checkpoint " + std::to_string(k) + "\n"));
  for (int n = 1; n <= 3; ++n) EXPECT_THAT(transcript, HasSubstr("] milestone " + std::to_string(n) + "\n"));
  EXPECT_THAT(transcript, HasSubstr("] final checkpoint\n"));
  auto r = result(transcript);
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r["mode"], "story");
  EXPECT_EQ(r["outcome"], "complete");
  EXPECT_EQ(number(r, "kills"), 14);
  // 200 a route enemy and a unit a second left of the 8:40.
  EXPECT_GT(number(r, "payout"), 14 * 200);
  EXPECT_LT(number(r, "payout"), 14 * 200 + 520);
  expectPaidOnce(r);
  // The menu's free claim and the first daily reward came before the match, on a fresh profile.
  EXPECT_EQ(std::stoi(r["cash"]), 1000 + 250);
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
  // Each level is won some three to nine times in ten: the first seed that wins it.
  for (const Case& c : {Case{0, 100}, Case{1, 150}, Case{2, 200}, Case{3, 150}, Case{4, 200}, Case{5, 250}}) {
    SCOPED_TRACE(c.level);
    auto r =
        result(playUntil({.mode = {}, .map = {}, .level = c.level, .matches = 1}, outcomeIs("complete"), "GamePlay"));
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
  std::string transcript = play({.mode = {}, .map = {}, .level = 4, .matches = 4}, {}, "GamePlay");
  std::istringstream lines(transcript);
  std::vector<std::pair<int, bool>> played;  // level, won
  for (std::string line; std::getline(lines, line);) {
    if (line.find("] result ") == std::string::npos) continue;
    auto r = result(line);
    played.emplace_back(number(r, "level"), r["outcome"] == "complete");
    expectPaidOnce(r);
  }
  ASSERT_EQ(played.size(), 4u);
  EXPECT_EQ(played[0].first, 4);
  // Next after a win plays the following level (past the last, the first again); Replay after a loss the same.
  for (std::size_t i = 1; i < played.size(); ++i) {
    const auto [level, won] = played[i - 1];
    EXPECT_EQ(played[i].first, won ? (level + 1) % 6 : level) << "result " << i;
  }
}

}  // namespace
}  // namespace iw::test
