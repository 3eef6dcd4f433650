/*
 * Ticks an engine in steps of 0.02 s and counts the calls of the event, which must follow the
 * physics steps and stop at time scale 0 or on an inactive object.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "hud/FixedStepEvents.h"

namespace iw::test {
namespace {

TEST(FixedStepEvents, CallsItsEventOnceAPhysicsStepWhileActiveAndNotWhileTimeStands) {
  Engine engine;
  GameObject& o = engine.createObject("LevelClock");
  int steps = 0;
  o.addComponent<FixedStepEvents>().onStep.addListener([&] { ++steps; });
  for (int i = 0; i < 10; ++i) engine.tick(0.02);
  EXPECT_EQ(steps, 10);
  engine.setTimeScale(0.0f);
  for (int i = 0; i < 10; ++i) engine.tick(0.02);
  EXPECT_EQ(steps, 10);
  engine.setTimeScale(1.0f);
  o.setActive(false);
  for (int i = 0; i < 10; ++i) engine.tick(0.02);
  EXPECT_EQ(steps, 10);
}

}  // namespace
}  // namespace iw::test
