#pragma once
// The player's weapons (the Weapon components below the inventory's object) and the one in hand:
// selecting by number shows that weapon and hides the others; cycling skips weapons not owned or
// not cycle-selectable. At match start the weapon stored under "Selected_Gun" is taken in hand.
#include <vector>

#include "engine/core/Behaviour.h"
#include "kit/Weapon.h"

namespace iw::kit {

class WeaponInventory : public Behaviour {
 public:
  void start() override;

  std::vector<Weapon*> weapons() const;
  Weapon* weapon(int weaponNumber) const;
  Weapon* current() const { return current_.get(); }
  // Takes weapon `weaponNumber` in hand when the inventory has it; returns whether it did.
  bool selectWeapon(int weaponNumber);
  // The next owned, cycle-selectable weapon after the current one.
  void cycleWeapon();

 private:
  Handle<Weapon> current_;
};

}  // namespace iw::kit
