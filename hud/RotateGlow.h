#pragma once
// Spins its object about the z axis at 150 degrees a second of game time, keeping x and y.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class RotateGlow : public iw::Behaviour {
 public:
  void start() override;
  void update() override;

 private:
  iw::Vector3 angle{0.0f};
};
