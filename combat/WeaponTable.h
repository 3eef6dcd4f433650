#pragma once
// The weapon catalogue as the in-match weapon panels and the shop read it: the entries of the
// registered popup's table, and whether the profile owns one (the integer 1 under its weaponName).
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "profile/WeaponsData.h"

class WeaponTable {
 public:
  // The catalogue, or null after an error naming `panel` when the popup or its table is missing.
  // The shop clears its trial flags; everyone else only reads it.
  static std::vector<WeaponsData::Weapons>* catalogue(const iw::Component& panel);
  // Entry `index` of `list`, or null after an error naming `panel` and its button `button`.
  static const WeaponsData::Weapons* entry(const std::vector<WeaponsData::Weapons>& list, std::size_t index,
                                           const iw::Component& panel, std::size_t button);
  static bool owned(const WeaponsData::Weapons& weapon);
};
