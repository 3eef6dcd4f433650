/*
 * Takes the spawn's Euler angles and rebuilds the resting rotation with zero roll.
 */
#include "kit/PlayerLook.h"

#include "engine/core/GameObject.h"

namespace iw::kit {

void PlayerLook::faceAlong(const GameObject& spawn) {
  const Vector3 angles = spawn.transform().eulerAngles();
  originalRotation = math::euler({angles.x, angles.y, 0.0f});
}

}  // namespace iw::kit
