#pragma once
// The HUD's ammunition readout: the rounds loaded and carried of the weapon in hand ("12 / 48") and
// the weapon's name (its object's name). The texts are written only when what they show changes.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Text.h"
#include "kit/WeaponInventory.h"

namespace iw::kit {

class AmmoCounter : public Behaviour {
 public:
  Handle<WeaponInventory> inventory;
  Handle<Text> ammoText;
  Handle<Text> weaponName;

  void lateUpdate() override;

  static void reflect(FieldList<AmmoCounter>& f) {
    f.field("inventory", &AmmoCounter::inventory)
        .field("ammoText", &AmmoCounter::ammoText)
        .field("weaponName", &AmmoCounter::weaponName);
  }

 private:
  const Weapon* shownWeapon_ = nullptr;
  int shownLoaded_ = -1, shownCarried_ = -1;
};

}  // namespace iw::kit
