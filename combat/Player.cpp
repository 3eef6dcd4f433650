/*
 * Hands the start point's transform and the target's position to the bullet camera, or does
 * nothing if one is missing.
 */
#include "combat/Player.h"

#include "combat/BulletCamController.h"
#include "engine/core/GameObject.h"

namespace BulletActionCam {

void Player::ShootBullet() {
  auto controller = BulletCamController::Instance;
  if (controller && startPoint && targetPoint) {
    controller->ShootActionBullet(startPoint->transform(), targetPoint->transform().position());
  }
}

}  // namespace BulletActionCam
