#pragma once
// Hides its object, once, as soon as the object's image has faded to fully transparent.
#include "engine/core/Behaviour.h"

class DestroyFadeImage : public iw::Behaviour {
 public:
  void start() override { flag = true; }
  void update() override;

 private:
  bool flag = false;
};
