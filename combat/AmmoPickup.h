#pragma once
// Ammunition for one fixed weapon of the player (in the game: grenades), taken with the use action.
// While the player stands inside it offers the grenade pickup button (through the kit's pickup
// hooks). Taking it adds ammoToAdd rounds up to the weapon's maximum, makes a weapon the player did
// not own yet owned and takes it in hand, and removes the pickup; a full weapon only hears the
// full sound and the pickup stays. A drop goes by itself after its stay time (DestroyWeapon).
#include "combat/GamePickup.h"
#include "engine/audio/AudioClip.h"
#include "kit/Weapon.h"
#include "kit/WeaponInventory.h"

class AmmoPickup : public GamePickup {
 public:
  int weaponNumber = 0;
  iw::ClipRef fullSound = nullptr;
  int ammoToAdd = 1;
  iw::Handle<iw::GameObject> weaponObj;  // the player's weapon of weaponNumber, found at start

  iw::kit::DropKind dropKind() const override { return iw::kit::DropKind::AmmoPickup; }
  void start() override;
  void onTriggerEnter(iw::Collider& other) override;
  void onTriggerExit(iw::Collider& other) override;
  void PickUpItem();

  static void reflect(iw::FieldList<AmmoPickup>& f) {
    reflectGamePickup(f);
    f.field("weaponNumber", &AmmoPickup::weaponNumber)
        .field("fullSound", &AmmoPickup::fullSound)
        .field("ammoToAdd", &AmmoPickup::ammoToAdd)
        .method("PickUpItem", &AmmoPickup::PickUpItem);
  }

 private:
  iw::Handle<iw::kit::Weapon> weapon_;
  iw::Handle<iw::kit::WeaponInventory> inventory_;
  bool grenades_ = false;  // the weapon is the player's grenades
};
