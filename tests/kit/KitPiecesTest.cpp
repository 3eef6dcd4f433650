/*
 * Tries three small components by themselves: daily rewards, an entrance animation and a squad
 * that follows its leader. Each test has an engine of its own and moves it on by passing in day
 * numbers or by ticking fixed frames.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/DailyRewards.h"
#include "kit/EntranceAnimation.h"
#include "kit/SquadLeader.h"

namespace iw::kit {
namespace {

using ::testing::ElementsAre;

constexpr double kFrame = 1.0 / 60.0;

TEST(DailyRewards, OneClaimADayInOrderThroughTheHooks) {
  Engine engine;
  auto& daily = engine.createObject("daily").addComponent<DailyRewards>();
  daily.rewards = {{"Cash", 100}, {"TotalGernades", 1}};
  std::vector<std::string> claims;
  daily.addClaimHook([&](const std::string& unit, int amount, int day) {
    claims.push_back(unit + " " + std::to_string(amount) + " day " + std::to_string(day));
  });
  EXPECT_TRUE(daily.claim(20000));
  EXPECT_FALSE(daily.claim(20000));  // once a day
  EXPECT_TRUE(daily.claim(20001));
  // The missed days do not reset the count. This is the third claim, and with two rewards in the
  // list the third one falls on the first again.
  EXPECT_TRUE(daily.claim(20005));  // after the last reward, the first again
  EXPECT_THAT(claims, ElementsAre("Cash 100 day 1", "TotalGernades 1 day 2", "Cash 100 day 3"));

  // A stored count that cannot go on starts the schedule over.
  long today = 30000;
  // The largest int cannot be raised by one without overflowing, and a negative number is no count
  // of days.
  for (int stored : {std::numeric_limits<int>::max(), -5}) {
    engine.prefs().setInt("DailyRewards_Day", stored);
    claims.clear();
    // A new day each time, so the rule of one claim a day cannot be what refuses it.
    EXPECT_TRUE(daily.claim(++today));
    EXPECT_THAT(claims, ElementsAre("Cash 100 day 1")) << stored;
  }
}

TEST(EntranceAnimation, PlaysOnEachEnablingForItsDurationOfRealTime) {
  Engine engine;
  auto& entrance = engine.createObject("panel").addComponent<EntranceAnimation>();
  // Game time stands still, so the animation can only end within these 30 frames, half a second,
  // if it runs on real time.
  engine.setTimeScale(0.0f);
  EXPECT_TRUE(entrance.playing());
  for (int i = 0; i < 30; ++i) engine.tick(kFrame);
  EXPECT_FALSE(entrance.playing());
  entrance.setEnabled(false);
  entrance.setEnabled(true);
  // One from the object's creation and one from the enabling above.
  EXPECT_EQ(entrance.entrances(), 2);
}

TEST(Squad, FollowersWalkToTheirSlotsBehindTheLeader) {
  Engine engine;
  auto& leader = engine.createObject("leader").addComponent<SquadLeader>();
  auto& a = engine.createObject("a").addComponent<SquadFollower>();
  auto& b = engine.createObject("b").addComponent<SquadFollower>();
  leader.setFollowers({Handle<SquadFollower>(&a), Handle<SquadFollower>(&b)});
  for (int i = 0; i < 300; ++i) engine.tick(kFrame);
  // The leader faces +z: its followers stand 2 m behind it, 1.5 m apart.
  EXPECT_NEAR(a.transform().position().z, -2.0f, 1e-4f);
  // The order of the list sets the slots: b, the second, stands on the +x side of a.
  EXPECT_NEAR(b.transform().position().x - a.transform().position().x, 1.5f, 1e-4f);
  EXPECT_EQ(a.leader.get(), &leader);
}

}  // namespace
}  // namespace iw::kit
