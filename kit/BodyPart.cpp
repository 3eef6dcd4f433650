/*
 * Forwards a hit to the fighter, scaling a copy so the caller's DamageInfo stays unchanged.
 */
#include "kit/BodyPart.h"

namespace iw::kit {

void BodyPart::applyDamage(const DamageInfo& info) {
  if (!character) return;
  DamageInfo scaled = info;
  scaled.amount *= damageFactor;
  character->takeDamage(scaled, isHead);
}

}  // namespace iw::kit
