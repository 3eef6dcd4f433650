/*
 * Keeps what the feed says apart from what behaviours read: presses and look drag collect until
 * sample(), registered as an input sampler, turns them into the frame's state. The button queries
 * compare the last two samples, so they need sample() to run once a frame. The move stick skips
 * this step and is readable as soon as it is set.
 */
#include "kit/TouchControls.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace iw::kit {

TouchControls::TouchControls(Engine& engine) {
  engine.addInputSampler([this] { sample(); });
}

TouchControls& TouchControls::of(Engine& engine) { return engine.service<TouchControls>(); }

void TouchControls::pressButton(std::string_view name) {
  Button& b = buttons_[std::string(name)];
  // A press repeated while the button is held is no new press, so the latch stays as it is.
  if (!b.pressedByFeed) b.downSinceSample = true;
  b.pressedByFeed = true;
}

void TouchControls::releaseButton(std::string_view name) {
  auto found = buttons_.find(name);
  if (found != buttons_.end()) found->second.pressedByFeed = false;
}

void TouchControls::setMove(Vector2 axes) {
  move_ = {std::clamp(axes.x, -1.0f, 1.0f), std::clamp(axes.y, -1.0f, 1.0f)};
}

void TouchControls::sample() {
  for (auto& [name, b] : buttons_) {
    b.previousSample = b.pressedAtSample;
    // A tap that went down and up between two frames is seen as one frame of being held.
    b.pressedAtSample = b.pressedByFeed || b.downSinceSample;
    b.downSinceSample = false;
  }
  look_ = pendingLook_;
  // Cleared so that each drag counts in one frame only.
  pendingLook_ = Vector2{0.0f};
}

bool TouchControls::buttonDown(std::string_view name) const {
  auto found = buttons_.find(name);
  return found != buttons_.end() && found->second.pressedAtSample && !found->second.previousSample;
}

bool TouchControls::button(std::string_view name) const {
  auto found = buttons_.find(name);
  return found != buttons_.end() && found->second.pressedAtSample;
}

bool TouchControls::buttonUp(std::string_view name) const {
  auto found = buttons_.find(name);
  return found != buttons_.end() && !found->second.pressedAtSample && found->second.previousSample;
}

}  // namespace iw::kit
