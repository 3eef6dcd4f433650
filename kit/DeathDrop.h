#pragma once
// What a fighter leaves behind, on the fighter's root next to its CharacterDamage. The match counts
// every computer-controlled death (CharacterDamage::deathCount, companions' and team mates' and
// those of fighters without a drop included); when this fighter's death makes the count a multiple
// of 3, a copy of dropObject appears at the gun's position moved 0.45 units along the fighter's
// forward direction, and, when gunStayTime is above 0, the drop's pickup of the chosen kind starts
// its timed removal (KitPickup::DestroyWeapon). Without a match nothing is counted and nothing drops.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace iw::kit {

class CharacterDamage;

class DeathDrop : public Behaviour {
 public:
  static constexpr float kForwardOffset = 0.45f;

  Handle<GameObject> dropObject;  // template of the drop
  int dropKind = 0;               // DropKind: 0 weapon, 1 health kit, 2 ammunition, 3 coin
  float gunStayTime = 0.0f;       // seconds of game time the drop stays; 0 or less: for good
  Handle<GameObject> gun;         // where the drop appears; the fighter itself when empty

  void start() override;

  static void reflect(FieldList<DeathDrop>& f) {
    f.field("dropObject", &DeathDrop::dropObject)
        .field("dropKind", &DeathDrop::dropKind)
        .field("gunStayTime", &DeathDrop::gunStayTime, iw::kSeconds)
        .field("gun", &DeathDrop::gun);
  }

 private:
  void fighterDied(const CharacterDamage& dead);
  void startRemoval(GameObject& drop) const;
};

}  // namespace iw::kit
