/*
 * Checks that touch input fed in between frames is seen by behaviours as clean per-frame states.
 * The tests feed the controls from outside, tick the engine, and then look at what the Reader
 * component recorded during its update, because the down, up and look values hold for one frame
 * only.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "kit/TouchControls.h"

namespace iw::kit {
namespace {

// Reads the controls from inside the frame, as a behaviour would.
struct Reader : Behaviour {
  bool down = false, held = false, up = false;
  Vector2 look{0.0f};
  void update() override {
    TouchControls& touch = TouchControls::of(engine());
    down = touch.buttonDown("Fire");
    held = touch.button("Fire");
    up = touch.buttonUp("Fire");
    look = touch.look();
  }
};

class TouchControlsTest : public ::testing::Test {
 protected:
  void frame() { engine.tick(1.0 / 60.0); }
  Engine engine;
  TouchControls& touch = TouchControls::of(engine);
  Reader& reader = engine.createObject("reader").addComponent<Reader>();
};

TEST_F(TouchControlsTest, AButtonGoesDownOnceIsHeldAndComesUpOnce) {
  struct Frame {
    const char* feed;  // "press", "release" or "" before the frame
    bool down, held, up;
  };
  // One whole press in five frames: down and up each show in a single frame, and held is already
  // false in the frame that reports up.
  const Frame frames[] = {
      {"", false, false, false},       {"press", true, true, false}, {"", false, true, false},
      {"release", false, false, true}, {"", false, false, false},
  };
  for (const Frame& f : frames) {
    if (std::string(f.feed) == "press") touch.pressButton("Fire");
    if (std::string(f.feed) == "release") touch.releaseButton("Fire");
    frame();
    EXPECT_EQ(reader.down, f.down) << f.feed;
    EXPECT_EQ(reader.held, f.held) << f.feed;
    EXPECT_EQ(reader.up, f.up) << f.feed;
  }
  EXPECT_FALSE(touch.button("Throw Grenade"));
}

TEST_F(TouchControlsTest, ATapBetweenTwoFramesCountsAsOneFrameHeld) {
  frame();
  touch.pressButton("Fire");
  touch.releaseButton("Fire");
  frame();
  EXPECT_TRUE(reader.down);
  EXPECT_TRUE(reader.held);
  // The release was fed before the previous frame but shows only now; otherwise a quick tap would
  // be lost to code that polls held.
  frame();
  EXPECT_TRUE(reader.up);
  EXPECT_FALSE(reader.held);
}

TEST_F(TouchControlsTest, LookDeltasBelongToOneFrameAndTheStickIsClamped) {
  touch.addLook({3, -1});
  touch.addLook({1, 0});
  frame();
  // Deltas fed before the same frame add up: (3, -1) + (1, 0) = (4, -1).
  EXPECT_EQ(reader.look, Vector2(4, -1));
  frame();
  EXPECT_EQ(reader.look, Vector2(0, 0));
  touch.setMove({2.0f, -0.5f});
  // Each axis is limited on its own: x drops from 2 to 1 while y keeps its -0.5, so the direction
  // may change.
  EXPECT_EQ(touch.move(), Vector2(1.0f, -0.5f));
}

}  // namespace
}  // namespace iw::kit
