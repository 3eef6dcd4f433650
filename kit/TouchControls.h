#pragma once
// The touch-control kit: named on-screen buttons (down this frame, held, up this frame), the look
// drag as per-frame deltas, the move stick as two axes, and the cursor's lock and visibility. Input
// comes from whoever plays (the bot, a script, a window) through the feed operations; the engine's
// input phase turns the feed into this frame's state, so every behaviour sees the same values all
// frame. One per engine (Engine::service).
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace iw {
class Engine;
}

namespace iw::kit {

class TouchControls {
 public:
  explicit TouchControls(Engine& engine);
  static TouchControls& of(Engine& engine);

  // --- Feed (any time; takes effect at the next input phase) --------------------------------
  void pressButton(std::string_view name);
  void releaseButton(std::string_view name);
  // Adds to the look drag of the next frame (screen units; the kit's look sensitivity applies later).
  void addLook(Vector2 delta) { pendingLook_ += delta; }
  // The move stick's position, each axis in [-1, 1] (clamped).
  void setMove(Vector2 axes);
  // The primary pointer (first touch) on screen, or none.
  void setPointer(std::optional<Vector2> position) { pointer_ = position; }

  // --- This frame's state -------------------------------------------------------------------
  bool buttonDown(std::string_view name) const;  // went down this frame
  bool button(std::string_view name) const;      // held
  bool buttonUp(std::string_view name) const;    // came up this frame
  Vector2 look() const { return look_; }
  float lookX() const { return look_.x; }
  float lookY() const { return look_.y; }
  Vector2 move() const { return move_; }
  std::optional<Vector2> pointer() const { return pointer_; }

  bool cursorLocked = false;
  bool cursorVisible = true;

  // Turns the feed into this frame's state; the engine calls it in the input phase.
  void sample();

 private:
  struct Button {
    bool pressedByFeed = false;    // what the feed says now
    bool pressedAtSample = false;  // what the last sample saw
    bool previousSample = false;
    bool downSinceSample = false;  // a press and release both between two samples still count
  };
  std::map<std::string, Button, std::less<>> buttons_;
  Vector2 pendingLook_{0.0f};
  Vector2 look_{0.0f};
  Vector2 move_{0.0f};
  std::optional<Vector2> pointer_;
};

}  // namespace iw::kit
