#include "combat/GamePlayWeaponSelection.h"

#include "combat/WeaponTable.h"

void GamePlayWeaponSelection::CheckWeapons() {
  const std::vector<WeaponsData::Weapons>* list = WeaponTable::catalogue(*this);
  for (std::size_t i = 0; i < weaponsBtns.size(); ++i) {
    const WeaponButtons& button = weaponsBtns[i];
    const WeaponsData::Weapons* weapon = list ? WeaponTable::entry(*list, i, *this, i) : nullptr;
    if (button.gunNameText && weapon) button.gunNameText->text = weapon->weaponDisplayName;
    // A button without its entry cannot hand out a weapon nobody owns.
    if (button.mainButton) button.mainButton->interactable = weapon && WeaponTable::owned(*weapon);
  }
}
