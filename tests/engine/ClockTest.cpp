#include <gtest/gtest.h>

#include "engine/core/Clock.h"

namespace iw {
namespace {

TEST(WallClock, SleepsOutTheRestOfAFrameAndReportsTheRealDelta) {
  double now = 100.0;
  std::vector<double> sleeps;
  WallClock clock(
      50.0, [&] { return now; },
      [&](double s) {
        sleeps.push_back(s);
        now += s;
      });
  now += 0.005;  // a quick frame: the clock waits out the remaining 15 ms
  EXPECT_NEAR(clock.nextFrameDelta(), 0.02, 1e-12);
  ASSERT_EQ(sleeps.size(), 1u);
  EXPECT_NEAR(sleeps[0], 0.015, 1e-12);
  now += 0.1;  // a slow frame: no sleep, the whole delta is reported
  EXPECT_NEAR(clock.nextFrameDelta(), 0.1, 1e-12);
  EXPECT_EQ(sleeps.size(), 1u);
}

TEST(SimulatedClock, GivesTheSameDeltaEveryFrame) {
  SimulatedClock clock(0.25);
  EXPECT_EQ(clock.nextFrameDelta(), 0.25);
  EXPECT_EQ(clock.nextFrameDelta(), 0.25);
}

}  // namespace
}  // namespace iw
