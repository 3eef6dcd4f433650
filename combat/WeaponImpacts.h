#pragma once
// Gives the scene's weapons their impact effects: before its first frame, every kit weapon in the
// scene (inactive ones included) whose hit hook is still free has each hit handed to the scene's
// impact lookup, which picks the effect by the MaterialType of the surface hit. Sits next to the
// kit's ImpactEffects.
#include "engine/core/Behaviour.h"

class WeaponImpacts : public iw::Behaviour {
 public:
  void start() override;
};
