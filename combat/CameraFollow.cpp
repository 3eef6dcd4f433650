/*
 * Follows the target with a distance cap per physics step, while a routine started on enabling
 * raises that cap frame by frame.
 */
#include "combat/CameraFollow.h"

#include "engine/core/Engine.h"
#include "startup/GameScenes.h"

namespace BulletActionCam {

void CameraFollow::onEnable() {
  if (target) offset = target->transform().position() - transform().position();
  startRoutine(RampUp());
}

iw::Routine CameraFollow::RampUp() {
  cameraSpeed = 0.0f;
  // The test comes before the step, so the speed ends above smoothSpeed: with 0.125 it goes from 0
  // to 0.5 and stops.
  while (cameraSpeed <= smoothSpeed) {
    cameraSpeed += 0.5f;
    co_await iw::nextFrame();
  }
}

void CameraFollow::fixedUpdate() {
  if (!target) return;  // nothing to follow
  iw::Vector3 targetPosition = target->transform().position();
  float step = engine().time().fixedDeltaTime;
  desiredPosition = targetPosition + offset;
  // Height comes from yOffset alone, replacing the offset's y.
  desiredPosition.y = targetPosition.y + yOffset;
  smoothedPosition = iw::math::moveTowards(transform().position(), desiredPosition, cameraSpeed * step);
  transform().setPosition(smoothedPosition);
  iw::Vector3 look = targetPosition - transform().position();
  // A zero vector gives no direction to turn to.
  if (glm::length(look) > 0.0f) {
    transform().setRotation(iw::math::slerp(transform().rotation(), iw::math::lookRotation(look), 3.0f * step));
  }
}

void CameraFollow::Restart() { engine().loadScene(GameScenes::kSplash); }

}  // namespace BulletActionCam
