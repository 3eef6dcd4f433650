#include "combat/WeaponTable.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "profile/GameConfiguration.h"
#include "startup/GenericPopup.h"

const std::vector<WeaponsData::Weapons>* WeaponTable::catalogue(const iw::Component& panel) {
  GenericPopup* popup = GenericPopup::Instance().get();
  if (!popup || !popup->weaponsData) {
    iw::logError(fmt::format("{}: no weapon catalogue (no popup with weaponsData)", panel.gameObject().path()));
    return nullptr;
  }
  return &popup->weaponsData->weaponsList;
}

const WeaponsData::Weapons* WeaponTable::entry(const std::vector<WeaponsData::Weapons>& list, std::size_t index,
                                               const iw::Component& panel, std::size_t button) {
  if (index < list.size()) return &list[index];
  iw::logError(fmt::format("{}: weapon button {} has no catalogue entry {} ({} entries)", panel.gameObject().path(),
                           button, index, list.size()));
  return nullptr;
}

bool WeaponTable::owned(const WeaponsData::Weapons& weapon) {
  return GameConfiguration::GetIntegerKeyValue(weapon.weaponName, 0) == 1;
}
