/*
 * Tops up whichever weapon is current at the moment of pickup, through the inventory handle saved
 * at start.
 */
#include "combat/BulletsAllpickup.h"

#include "kit/PlayerCharacter.h"

void BulletsAllpickup::start() {
  if (iw::kit::PlayerCharacter* character = player()) inventory_ = character->inventory;
}

void BulletsAllpickup::PickUpItem() {
  iw::kit::Weapon* weapon = inventory_ ? inventory_->current() : nullptr;
  if (!weapon || taken()) return;
  int sum = weapon->ammo + ammoToAdd;
  // The comparison is strict: with 25 of 30 rounds, adding 5 reports the amount added, and adding
  // 6 reports the maximum.
  if (sum > weapon->maxAmmo) {
    weapon->ammo = weapon->maxAmmo;
    showCollected("Max Ammo");
  } else {
    weapon->ammo = sum;
    showCollected("Ammo Added+" + std::to_string(ammoToAdd));
  }
  playSound(pickupSound);
  notePickup("bullets");
  ownAndSelect(*weapon, *inventory_);
  useUp();
}
