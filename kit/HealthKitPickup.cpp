/*
 * Turns the player's contact with a health kit into an immediate pickup or a button offer, and
 * carries out the pickup: heal, message, sound, removal.
 */
#include "kit/HealthKitPickup.h"

#include <algorithm>

#include "engine/core/TextFormat.h"
#include "kit/PlayerCharacter.h"

namespace iw::kit {

void HealthKitPickup::onTriggerEnter(Collider& other) {
  if (!isPlayer(other)) return;
  if (automatic) {
    PickUpItem();
  } else {
    offer(true);
  }
}

void HealthKitPickup::onTriggerExit(Collider& other) {
  if (isPlayer(other)) offer(false);
}

void HealthKitPickup::PickUpItem() {
  // A call after the kit is used up stops here, so it cannot heal twice.
  if (removed()) return;
  if (PlayerCharacter* character = player()) character->heal(healthToAdd);
  say("Health +" + text::shortFloat(healthToAdd));
  playSound(pickupSound);
  removePickup();
}

}  // namespace iw::kit
