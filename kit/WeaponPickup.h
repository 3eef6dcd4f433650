#pragma once
// A weapon lying in the level or dropped by a fighter, taken by button: while the player stands
// inside it offers its pickup button; taking it (PickUpItem, the button or the use action) makes the
// player's weapon of that number owned, adds one magazine of ammunition up to the maximum, takes it
// in hand, plays the pickup sound and removes the pickup.
#include "engine/scene/FieldCodecs.h"
#include "kit/KitPickup.h"

namespace iw::kit {

class WeaponPickup : public KitPickup {
 public:
  int weaponNumber = 0;

  DropKind dropKind() const override { return DropKind::WeaponPickup; }
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
  // Does nothing, with an error, when the player has no weapon of that number.
  void PickUpItem();

  static void reflect(FieldList<WeaponPickup>& f) {
    reflectPickup(f);
    f.field("weaponNumber", &WeaponPickup::weaponNumber).method("PickUpItem", &WeaponPickup::PickUpItem);
  }
};

}  // namespace iw::kit
