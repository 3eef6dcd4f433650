#include "kit/AmmoCounter.h"

#include <fmt/format.h>

#include "kit/Weapon.h"

namespace iw::kit {

void AmmoCounter::lateUpdate() {
  const Weapon* inHand = inventory ? inventory->current() : nullptr;
  // A weapon that fires straight from its stock shows that stock as loaded, with none carried.
  int loaded = inHand ? (inHand->nonReloadable ? inHand->ammo : inHand->bulletsLeft) : 0;
  int carried = inHand && !inHand->nonReloadable ? inHand->ammo : 0;
  if (inHand == shownWeapon_ && loaded == shownLoaded_ && carried == shownCarried_) return;
  if (inHand != shownWeapon_ && weaponName) weaponName->text = inHand ? inHand->gameObject().name() : std::string();
  if (ammoText) ammoText->text = inHand ? fmt::format("{} / {}", loaded, carried) : std::string();
  shownWeapon_ = inHand;
  shownLoaded_ = loaded;
  shownCarried_ = carried;
}

}  // namespace iw::kit
