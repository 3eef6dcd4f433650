/*
 * Accumulates the spin in its own angle, so a rotation set elsewhere is overwritten.
 */
#include "hud/RotateGlow.h"

#include "engine/core/Engine.h"

void RotateGlow::start() { angle = transform().eulerAngles(); }

void RotateGlow::update() {
  angle.z += 150.0f * engine().time().deltaTime;
  transform().setEulerAngles(angle);
}
