#pragma once
// The weapon gift box's panel, up while the player stands in a gift box: its buttons offer the
// catalogue's weapons from the second entry on (the first is never a gift), each pressable only
// while the profile owns it. Taking one puts that weapon in the player's hand, removes the gift box
// (in a waves match every gift box of the level) and closes the panel.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "kit/WeaponInventory.h"

class WeaponBoxGift : public iw::Behaviour {
 public:
  struct WeaponButtons {
    iw::Handle<iw::Button> mainButton;
    static void reflect(iw::FieldList<WeaponButtons>& f) { f.field("mainButton", &WeaponButtons::mainButton); }
  };

  std::vector<WeaponButtons> weaponsBtns;
  iw::Handle<iw::kit::WeaponInventory> playerWeapons;

  void onEnable() override { CheckWeapons(); }

  // Pressability of the buttons: button j offers catalogue entry j + 1; the last button none.
  void CheckWeapons();
  // A gift button: weapon number `index` in hand, the gift box gone, the panel closed.
  void SelectWeapon(int index);

  static void reflect(iw::FieldList<WeaponBoxGift>& f) {
    f.field("weaponsBtns", &WeaponBoxGift::weaponsBtns)
        .field("playerWeapons", &WeaponBoxGift::playerWeapons)
        .method("CheckWeapons", &WeaponBoxGift::CheckWeapons)
        .method("SelectWeapon", &WeaponBoxGift::SelectWeapon);
  }
};
