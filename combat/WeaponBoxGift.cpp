#include "combat/WeaponBoxGift.h"

#include <fmt/format.h>

#include "combat/CustomCharacterController.h"
#include "combat/WeaponTable.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "kit/MatchRecord.h"
#include "match/MyNPCWaveManager.h"
#include "profile/GameConfiguration.h"

void WeaponBoxGift::CheckWeapons() {
  const std::vector<WeaponsData::Weapons>* list = WeaponTable::catalogue(*this);
  for (std::size_t j = 0; j < weaponsBtns.size(); ++j) {
    const WeaponButtons& button = weaponsBtns[j];
    // The first entry is never a gift. The last button may reach past the catalogue's end; it is
    // then not pressable, like any button without its entry.
    const bool last = j + 1 == weaponsBtns.size();
    const WeaponsData::Weapons* weapon = nullptr;
    if (list && (!last || j + 1 < list->size())) weapon = WeaponTable::entry(*list, j + 1, *this, j);
    if (button.mainButton) button.mainButton->interactable = weapon && WeaponTable::owned(*weapon);
  }
}

void WeaponBoxGift::SelectWeapon(int index) {
  if (playerWeapons && playerWeapons->selectWeapon(index)) {
    CustomCharacterController::noteWeaponSwitch(engine(), index);
  } else {
    iw::logError(fmt::format("{}: the player has no weapon number {} to take", gameObject().path(), index));
  }
  if (!iw::kit::MatchRecord::of(engine()).plays(GameMode::Waves)) {
    CustomCharacterController* controller = CustomCharacterController::instance.get();
    if (controller && controller->temp) controller->temp->setActive(false);
  } else if (MyNPCWaveManager* manager = MyNPCWaveManager::instance.get()) {
    manager->GiftBoxesState(false);  // every gift box of the level
  }
  gameObject().setActive(false);
}
