/*
 * Ties the pickup to one of the player's weapons once, at start, and acts through that handle
 * afterwards. Entering the trigger raises the offer and leaving it withdraws it; PickUpItem does
 * the transfer, and does nothing if start found no weapon or the pickup is already taken.
 */
#include "combat/AmmoPickup.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/IgnoreCollisions.h"
#include "engine/core/Log.h"
#include "kit/PlayerCharacter.h"

void AmmoPickup::start() {
  iw::kit::PlayerCharacter* character = player();
  if (!character) return;
  // The player walks through the pickup's body; only its trigger meets the player.
  ignoreCollisions(gameObject(), character->gameObject(), false);
  inventory_ = character->inventory;
  if (!inventory_) return;
  for (iw::kit::Weapon* weapon : inventory_->weapons()) {
    if (weapon->weaponNumber != weaponNumber) continue;
    weapon_ = iw::Handle<iw::kit::Weapon>(weapon);
    weaponObj = iw::Handle<iw::GameObject>(&weapon->gameObject());
    grenades_ = weaponNumber == character->grenadeWeaponNumber;
    return;
  }
  iw::logError(fmt::format("AmmoPickup {}: the player has no weapon number {}", gameObject().path(), weaponNumber));
}

void AmmoPickup::onTriggerEnter(iw::Collider& other) {
  if (isPlayer(other) && !taken()) offer(true);
}

void AmmoPickup::onTriggerExit(iw::Collider& other) {
  if (isPlayer(other)) offer(false);
}

void AmmoPickup::PickUpItem() {
  iw::kit::Weapon* weapon = weapon_.get();
  if (!weapon || taken()) return;
  if (weapon->ammo >= weapon->maxAmmo) {
    playSound(fullSound);
    return;
  }
  // The sum is capped at maxAmmo: with 4 of 5 rounds and ammoToAdd 3, min(7, 5) leaves 5 and the
  // other 2 are discarded.
  weapon->ammo = std::min(weapon->ammo + ammoToAdd, weapon->maxAmmo);
  playSound(pickupSound);
  notePickup(grenades_ ? "grenade" : "bullets");
  if (inventory_) ownAndSelect(*weapon, *inventory_);
  if (removeOnUse) useUp();
}
