#include "app/bot/BotAim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/world/Camera.h"
#include "kit/TouchControls.h"

namespace iw::app {
namespace {

constexpr float kDragShare = 0.18f;  // share of the aiming error dragged away each frame
constexpr int kWindow = 12;          // frames of drags and turns behind each estimate
constexpr float kLeastTurn = 2.0f;   // degrees a window's drags should turn the view to say anything
constexpr float kLearnRate = 0.5f;   // weight of a new estimate against what was learnt
constexpr float kLeastGain = 0.05f, kMostGain = 60.0f;

float yawOf(Vector3 v) { return glm::degrees(std::atan2(v.x, v.z)); }
float pitchOf(Vector3 v) { return glm::degrees(std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z))); }
float wrapDegrees(float a) { return std::remainder(a, 360.0f); }

}  // namespace

void BotAim::reset() {
  watching_ = false;
  draggedYaw_ = turnedYaw_ = 0.0f;
  frames_ = 0;
}

void BotAim::drag(const Camera& camera, Vector2 amount) {
  // The view's yaw since the last drag answers the drags of the window (the look's smoothing lets a
  // drag show over a few frames; over a window that evens out). Pitch is not learnt from: recoil
  // kicks it without any drag.
  // A frame without a drag (a panel, a death) may have turned the view by other means: the watch
  // starts anew.
  std::uint64_t frame = engine_.time().frameCount;
  if (watching_ && frame != lastFrame_ + 1) reset();
  lastFrame_ = frame;
  float yaw = yawOf(camera.transform().forward());
  if (watching_) turnedYaw_ += wrapDegrees(yaw - lastYaw_);
  lastYaw_ = yaw;
  watching_ = true;
  if (++frames_ >= kWindow) {
    // Small drags near the target say little against the look's own pulls (smoothing, assist).
    if (std::fabs(draggedYaw_) * gain_ > kLeastTurn) {
      float seen = turnedYaw_ / draggedYaw_;
      if (seen > 0.0f) gain_ = std::clamp(gain_ + kLearnRate * (seen - gain_), kLeastGain, kMostGain);
    }
    draggedYaw_ = turnedYaw_ = 0.0f;
    frames_ = 0;
  }
  draggedYaw_ += amount.x;
  kit::TouchControls::of(engine_).addLook(amount);
}

Vector2 BotAim::dragTowards(const Camera& camera, Vector3 toward, bool level) {
  Vector3 view = camera.transform().forward();
  Vector2 error{wrapDegrees(yawOf(toward) - yawOf(view)), (level ? 0.0f : pitchOf(toward)) - pitchOf(view)};
  drag(camera, error * (kDragShare / gain_));
  return error;
}

void BotAim::turnBy(const Camera& camera, float yawDegrees) { drag(camera, {yawDegrees / gain_, 0.0f}); }

}  // namespace iw::app
