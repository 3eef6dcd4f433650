#pragma once
// Follows the sound switch: when enabled, switches the object's audio player and animator on while
// sound is on, off otherwise.
#include "engine/core/Behaviour.h"

class ComponentEnable : public iw::Behaviour {
 public:
  void onEnable() override;
};
