#pragma once
// A hittable part of a fighter (on the part's collider object): passes hits on to the fighter's
// damage component, scaled by the part's factor, and says whether it is the head.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "kit/CharacterDamage.h"

namespace iw::kit {

class BodyPart : public Behaviour {
 public:
  Handle<CharacterDamage> character;
  bool isHead = false;
  float damageFactor = 1.0f;

  void applyDamage(const DamageInfo& info);
  // Whether the fighter this part belongs to is marked friendly (no fighter counts as not friendly).
  bool friendly() const { return character && character->friendly; }

  static void reflect(FieldList<BodyPart>& f) {
    f.field("character", &BodyPart::character, kFieldRequired)
        .field("isHead", &BodyPart::isHead)
        .field("damageFactor", &BodyPart::damageFactor);
  }
};

}  // namespace iw::kit
