#pragma once
// How the player bot turns its view: by look drags on the touch controls, a share of the remaining
// error each frame, as a thumb closing in on a target would. How far a drag turns the view (the
// look's sensitivity, the sight's zoom, slow motion) is not known beforehand: the aim learns it by
// watching the camera's forward move after its own drags, and keeps learning as it changes.
#include <cstdint>

#include "engine/core/Math.h"

namespace iw {
class Camera;
class Engine;
}  // namespace iw

namespace iw::app {

class BotAim {
 public:
  static constexpr float kFirstGuess = 2.0f;  // degrees of turn per unit of drag before any is seen

  explicit BotAim(Engine& engine) : engine_(engine) {}

  // Drags the look towards `toward` (level: towards the horizon in that direction); returns the yaw
  // and pitch still off, in degrees.
  Vector2 dragTowards(const Camera& camera, Vector3 toward, bool level);
  // Drags the view round by `yawDegrees` as learnt so far (looking about).
  void turnBy(const Camera& camera, float yawDegrees);
  // The turn per unit of drag learnt so far.
  float degreesPerUnit() const { return gain_; }
  // Forgets what the view did before (a new scene, a new camera).
  void reset();

 private:
  // Takes in how the view moved since the last drag and feeds `drag`.
  void drag(const Camera& camera, Vector2 drag);

  Engine& engine_;
  float gain_ = kFirstGuess;
  bool watching_ = false;
  std::uint64_t lastFrame_ = 0;  // the frame of the last drag
  float lastYaw_ = 0.0f;
  float draggedYaw_ = 0.0f;  // drag and turn along the yaw since the last estimate
  float turnedYaw_ = 0.0f;
  int frames_ = 0;
};

}  // namespace iw::app
