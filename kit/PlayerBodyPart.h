#pragma once
// A hittable part of the player (on the part's collider object, below the player): passes hits on
// to the player character scaled by the part's factor, so a shot on the head hurts as a head hit.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "kit/DamageInfo.h"

namespace iw::kit {

class PlayerCharacter;

class PlayerBodyPart : public Behaviour {
 public:
  Handle<PlayerCharacter> player;
  bool isHead = false;
  float damageFactor = 1.0f;

  void applyDamage(const DamageInfo& info);

  static void reflect(FieldList<PlayerBodyPart>& f);
};

}  // namespace iw::kit
