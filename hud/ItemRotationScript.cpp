/*
 * Adds a small turn to the current rotation on each physics step.
 */
#include "hud/ItemRotationScript.h"

#include "engine/core/Engine.h"

void ItemRotationScript::fixedUpdate() {
  float degrees = static_cast<float>(speed) * engine().time().fixedDeltaTime;
  // Multiplying on the left turns about the world's axis, even for a tilted object.
  transform().setRotation(iw::math::angleAxis(degrees, iw::math::kUp) * transform().rotation());
}
