/*
 * Finds weapons by walking the object tree on each call, so nothing is cached but the one in hand.
 * start() and cycleWeapon() both go through selectWeapon(), which keeps one weapon object active
 * and current_ in step with it. Weapon numbers should be unique, since a lookup stops at the first
 * match.
 */
#include "kit/WeaponInventory.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/ProfileKeys.h"

namespace iw::kit {

namespace {

// The first weapon numbered `weaponNumber` in the order weapons() lists them, without the list.
Weapon* numbered(const GameObject& object, int weaponNumber) {
  // An object's own weapons come before its children's, depth first. Active state is not checked,
  // so weapons hidden by selectWeapon() are still found.
  for (const auto& component : object.components()) {
    Weapon* w = Component::as<Weapon>(component.get());
    if (w && w->weaponNumber == weaponNumber) return w;
  }
  for (const Transform* child : object.transform().children()) {
    if (Weapon* w = numbered(child->gameObject(), weaponNumber)) return w;
  }
  return nullptr;
}

}  // namespace

std::vector<Weapon*> WeaponInventory::weapons() const { return gameObject().getComponentsInChildren<Weapon>(true); }

Weapon* WeaponInventory::weapon(int weaponNumber) const { return numbered(gameObject(), weaponNumber); }

void WeaponInventory::start() {
  int stored = ProfileKeys::SelectedGun.read(engine().prefs());
  if (!selectWeapon(stored)) {
    std::vector<Weapon*> all = weapons();
    if (!all.empty()) selectWeapon(all.front()->weaponNumber);
  }
}

bool WeaponInventory::selectWeapon(int weaponNumber) {
  Weapon* chosen = weapon(weaponNumber);
  if (!chosen) return false;
  // Selecting also grants ownership, so the fallback weapon in start() becomes owned.
  chosen->haveWeapon = true;
  for (Weapon* w : weapons()) w->gameObject().setActive(w == chosen);
  current_ = Handle<Weapon>(chosen);
  return true;
}

void WeaponInventory::cycleWeapon() {
  std::vector<Weapon*> all = weapons();
  if (all.empty()) return;
  std::size_t at = 0;
  while (at < all.size() && all[at] != current_.get()) ++at;
  // The last step returns to the current weapon, which is selected again if no other qualifies.
  for (std::size_t step = 1; step <= all.size(); ++step) {
    Weapon* next = all[(at + step) % all.size()];
    if (next->haveWeapon && next->cycleSelect) {
      selectWeapon(next->weaponNumber);
      return;
    }
  }
}

}  // namespace iw::kit
