#pragma once
// The in-match weapon panel: one button per catalogue entry, in catalogue order, each showing the
// weapon's name and pressable only while the profile owns it. Every showing reads the profile
// anew. The buttons switch weapons through the player controller (bound in the scene with their
// weapon numbers), which also closes the panel.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class GamePlayWeaponSelection : public iw::Behaviour {
 public:
  struct WeaponButtons {
    iw::Handle<iw::Button> mainButton;
    iw::Handle<iw::Text> gunNameText;
    static void reflect(iw::FieldList<WeaponButtons>& f) {
      f.field("mainButton", &WeaponButtons::mainButton).field("gunNameText", &WeaponButtons::gunNameText);
    }
  };

  std::vector<WeaponButtons> weaponsBtns;

  void onEnable() override { CheckWeapons(); }

  // Names and pressability of every button from its catalogue entry and the profile.
  void CheckWeapons();

  static void reflect(iw::FieldList<GamePlayWeaponSelection>& f) {
    f.field("weaponsBtns", &GamePlayWeaponSelection::weaponsBtns)
        .method("CheckWeapons", &GamePlayWeaponSelection::CheckWeapons);
  }
};
