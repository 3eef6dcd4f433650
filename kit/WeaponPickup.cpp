/*
 * Offers the pickup as the player enters and leaves, and hands over the weapon when PickUpItem()
 * is called. Standing inside governs only the offer, not the taking.
 */
#include "kit/WeaponPickup.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "kit/PlayerCharacter.h"

namespace iw::kit {

void WeaponPickup::onTriggerEnter(Collider& other) {
  if (isPlayer(other)) offer(true);
}

void WeaponPickup::onTriggerExit(Collider& other) {
  if (isPlayer(other)) offer(false);
}

void WeaponPickup::PickUpItem() {
  // The button and the use action can both call this; a second call must not give another
  // magazine.
  if (removed()) return;
  PlayerCharacter* character = player();
  WeaponInventory* inventory = character && character->inventory ? character->inventory.get() : nullptr;
  Weapon* weapon = inventory ? inventory->weapon(weaponNumber) : nullptr;
  if (!weapon) {
    logError(fmt::format("WeaponPickup {}: the player has no weapon number {}", gameObject().path(), weaponNumber));
    return;
  }
  weapon->haveWeapon = true;
  // With 80 carried, a clip of 30 and a maximum of 90, this gives 90.
  weapon->ammo = std::min(weapon->ammo + weapon->bulletsPerClip, weapon->maxAmmo);
  inventory->selectWeapon(weaponNumber);
  playSound(pickupSound);
  removePickup();
}

}  // namespace iw::kit
