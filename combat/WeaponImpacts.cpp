/*
 * Fills empty onHit hooks once, at start, so a handler set earlier is kept and weapons added later
 * are not covered.
 */
#include "combat/WeaponImpacts.h"

#include "engine/core/Engine.h"
#include "kit/ImpactEffects.h"
#include "kit/Weapon.h"

void WeaponImpacts::start() {
  for (iw::Transform* root : engine().rootTransforms()) {
    for (iw::kit::Weapon* weapon : root->gameObject().getComponentsInChildren<iw::kit::Weapon>(true)) {
      if (!weapon->onHit) weapon->onHit = [](const iw::RaycastHit& hit) { iw::kit::ImpactEffects::spawnFor(hit); };
    }
  }
}
