/*
 * Finds weapon data for the panels, logging a failure and returning null, so callers test each
 * pointer before use. The pointers reach into the shared list itself. A change made through
 * catalogue() is therefore seen by later readers, and growing the list could leave an entry()
 * pointer dangling.
 */
#include "combat/WeaponTable.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/DataAssets.h"
#include "engine/scene/SceneError.h"
#include "profile/GameConfiguration.h"
#include "startup/GenericPopup.h"

std::vector<WeaponsData::Weapons>* WeaponTable::catalogue(const iw::Component& panel) {
  // The popup that lives from the splash on holds the catalogue; a match started without it reads
  // the same shared asset.
  GenericPopup* popup = GenericPopup::Instance().get();
  if (popup && popup->weaponsData) return &popup->weaponsData->weaponsList;
  try {
    return &panel.engine().dataAssets().get<WeaponsData>("WeaponsData").weaponsList;
  } catch (const iw::SceneError& error) {
    iw::logError(fmt::format("{}: no weapon catalogue: {}", panel.gameObject().path(), error.what()));
    return nullptr;
  }
}

// `index` counts from zero: with 5 entries, 4 is the last and 5 gives null. `button` serves only
// the message.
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
