#pragma once
// The weapon catalogue, one shared data asset (data/WeaponsData.json) read by the shop and the
// in-match weapon choice by slot number. Owning a weapon is the integer 1 under its weaponName.
#include <string>
#include <vector>

#include "engine/scene/FieldCodecs.h"
#include "engine/world/Sprite.h"

class WeaponsData {
 public:
  class Weapons {
   public:
    std::string weaponName;
    std::string weaponDisplayName;
    iw::Sprite weaponDisplayIcon;
    int priceCoins = 0;
    bool isBought = false;
    bool isTrialStart = false;
    float damageValue = 0.0f;
    float accuracyValue = 0.0f;
    float aimValue = 0.0f;
    float scopeValue = 0.0f;
    float mobility = 0.0f;

    // A price is paid from the cash, so it is never negative; the stats are shown as percentages.
    static constexpr iw::FieldRange kPrices{0, 1e9};

    static void reflect(iw::FieldList<Weapons>& f) {
      f.field("weaponName", &Weapons::weaponName, iw::kFieldRequired)
          .field("weaponDisplayName", &Weapons::weaponDisplayName)
          .field("weaponDisplayIcon", &Weapons::weaponDisplayIcon)
          .field("priceCoins", &Weapons::priceCoins, kPrices)
          .field("isBought", &Weapons::isBought)
          .field("isTrialStart", &Weapons::isTrialStart)
          .field("damageValue", &Weapons::damageValue, iw::kPercent)
          .field("accuracyValue", &Weapons::accuracyValue, iw::kPercent)
          .field("aimValue", &Weapons::aimValue, iw::kPercent)
          .field("scopeValue", &Weapons::scopeValue, iw::kPercent)
          .field("mobility", &Weapons::mobility, iw::kPercent);
    }
  };

  std::vector<Weapons> weaponsList;

  static void reflect(iw::FieldList<WeaponsData>& f) { f.field("weaponsList", &WeaponsData::weaponsList); }
};
