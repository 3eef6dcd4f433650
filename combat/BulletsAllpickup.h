#pragma once
// Ammunition for the weapon in the player's hand, taken when the player's trigger meets it (the
// player's controller calls PickUpItem on objects tagged "pickupbullets"). It adds ammoToAdd rounds
// up to the maximum and says so ("Ammo Added+<n>", or "Max Ammo" when that would pass the maximum),
// makes a weapon the player did not own yet owned and takes it in hand, and goes.
#include "combat/GamePickup.h"
#include "kit/Weapon.h"
#include "kit/WeaponInventory.h"

class BulletsAllpickup : public GamePickup {
 public:
  int ammoToAdd = 1;

  iw::kit::DropKind dropKind() const override { return iw::kit::DropKind::AmmoPickup; }
  void start() override;
  // Does nothing while the player has no weapon in hand.
  void PickUpItem();

  static void reflect(iw::FieldList<BulletsAllpickup>& f) {
    reflectGamePickup(f);
    f.field("ammoToAdd", &BulletsAllpickup::ammoToAdd).method("PickUpItem", &BulletsAllpickup::PickUpItem);
  }

 private:
  iw::Handle<iw::kit::WeaponInventory> inventory_;
};
