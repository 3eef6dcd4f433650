#pragma once
// What a fighter leaves behind, on the fighter's root next to its CharacterDamage. At each death
// the match counts the death (MatchReports::countFighterDeath) and answers with its count; on every
// third (a count that is a multiple of 3) a copy of dropObject appears at the gun's position moved
// 0.45 units along the fighter's forward direction, and, when gunStayTime is above 0, the drop's
// pickup of the chosen kind starts its timed removal (KitPickup::DestroyWeapon). Without a match
// nothing is counted and nothing drops.
#include "engine/Behaviour.h"
#include "engine/FieldCodecs.h"

namespace iw::kit {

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
        .field("gunStayTime", &DeathDrop::gunStayTime)
        .field("gun", &DeathDrop::gun);
  }

 private:
  void fighterDied();
  void startRemoval(GameObject& drop) const;
};

}  // namespace iw::kit
