/*
 * Takes a pickup from use to removal: useUp marks this component spent, and the first one used on
 * an object starts the routine that removes the object. Both flags are cleared in onEnable, so a
 * pooled object starts over.
 */
#include "combat/GamePickup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "match/GameStat.h"

void GamePickup::onEnable() {
  KitPickup::onEnable();
  used_ = false;
  removalDue_ = false;
}

bool GamePickup::objectGone() const {
  if (!gameObject().activeInHierarchy()) return true;
  for (const iw::kit::KitPickup* pickup : gameObject().getComponents<iw::kit::KitPickup>()) {
    if (pickup->removed()) return true;
  }
  return false;
}

void GamePickup::useUp() {
  used_ = true;
  // The loop covers this pickup as well, so a repeated call starts no second routine. used_ is set
  // before it because a pickup that leaves the removal to a sibling must still count as taken.
  for (const GamePickup* pickup : gameObject().getComponents<GamePickup>()) {
    if (pickup->removalDue_) return;
  }
  removalDue_ = true;
  startRoutine(RemoveAtEndOfFrame());
}

iw::Routine GamePickup::RemoveAtEndOfFrame() {
  co_await iw::endOfFrame();
  if (objectGone()) co_return;  // a timed removal took it meanwhile
  if (removeOnUse) {
    removePickup();
  } else {
    engine().destroy(gameObject());
  }
}

void GamePickup::ownAndSelect(iw::kit::Weapon& weapon, iw::kit::WeaponInventory& inventory) {
  if (weapon.reloading() || weapon.haveWeapon || weapon.nonReloadable) return;
  weapon.haveWeapon = true;
  inventory.selectWeapon(weapon.weaponNumber);
}

void GamePickup::showCollected(const std::string& message) {
  GameStat* stat = GameStat::instance.get();
  iw::Text* label = stat ? stat->CollectedText.get() : nullptr;
  if (!label) return;
  label->text = message;
  label->gameObject().setActive(true);
}

void GamePickup::notePickup(const char* kind) const { engine().note("pickup", kind); }
