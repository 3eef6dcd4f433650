/*
 * Hooks the fighter's death at start, then lets the match's count decide whether the template is
 * copied into the scene and the copy's pickup is set to remove itself.
 */
#include "kit/DeathDrop.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "kit/CharacterDamage.h"
#include "kit/KitPickup.h"

namespace iw::kit {

void DeathDrop::start() {
  auto* damage = getComponent<CharacterDamage>();
  if (!damage) {
    logError(fmt::format("DeathDrop {}: no CharacterDamage on the fighter", gameObject().path()));
    return;
  }
  if (dropKind < 0 || dropKind > 3) {
    logError(fmt::format("DeathDrop {}: drop kind {} is not 0 to 3", gameObject().path(), dropKind));
  }
  // The hook holds a handle because CharacterDamage keeps it, and this component may be gone by
  // the time the death comes.
  Handle<DeathDrop> self(this);
  damage->addDeathHook([self](CharacterDamage& dead, const CharacterDamage::Hit&) {
    if (self) self->fighterDied(dead);
  });
}

void DeathDrop::fighterDied(const CharacterDamage& dead) {
  int count = dead.deathCount();
  // A count of 0 would pass the remainder test, so it is ruled out first: deaths 3 and 6 drop, 4
  // and 5 do not.
  if (count <= 0 || count % 3 != 0 || !dropObject) return;
  Vector3 at = (gun ? gun->transform().position() : transform().position()) + transform().forward() * kForwardOffset;
  GameObject& drop = engine().instantiate(*dropObject, at, dropObject->transform().rotation());
  if (gunStayTime > 0.0f) startRemoval(drop);
}

void DeathDrop::startRemoval(GameObject& drop) const {
  for (KitPickup* pickup : drop.getComponents<KitPickup>()) {
    if (static_cast<int>(pickup->dropKind()) == dropKind) {
      pickup->startRoutine(pickup->DestroyWeapon(gunStayTime));
      return;
    }
  }
  logError(fmt::format("DeathDrop {}: the drop {} has no pickup of kind {} to remove after {} s", gameObject().path(),
                       drop.path(), dropKind, gunStayTime));
}

}  // namespace iw::kit
