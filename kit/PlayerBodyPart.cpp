/*
 * Scales a copy of the hit, leaving the caller's DamageInfo as it was, and hands it to the player;
 * with no player set the hit is dropped.
 */
#include "kit/PlayerBodyPart.h"

#include "kit/PlayerCharacter.h"

namespace iw::kit {

void PlayerBodyPart::reflect(FieldList<PlayerBodyPart>& f) {
  f.field("player", &PlayerBodyPart::player, kFieldRequired)
      .field("isHead", &PlayerBodyPart::isHead)
      .field("damageFactor", &PlayerBodyPart::damageFactor);
}

void PlayerBodyPart::applyDamage(const DamageInfo& info) {
  if (!player) return;
  DamageInfo scaled = info;
  scaled.amount *= damageFactor;
  player->applyDamage(scaled);
}

}  // namespace iw::kit
