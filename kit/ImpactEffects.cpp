/*
 * Picks the effect for a surface, places a copy at the hit and sets it to retire, with one
 * CopyPool per effect so that later hits reuse its copies. spawnFor goes through a per-thread
 * handle, which onEnable claims when it is empty and onDisable gives up.
 */
#include "kit/ImpactEffects.h"

#include <algorithm>

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "kit/SurfaceMaterial.h"

namespace iw::kit {

namespace {
thread_local Handle<ImpactEffects> sceneLookup;
const bool kReset = registerClassStateReset([] { sceneLookup = {}; });
}  // namespace

void ImpactEffects::onEnable() {
  if (!sceneLookup) sceneLookup = Handle<ImpactEffects>(this);
}

void ImpactEffects::onDisable() {
  // A lookup that does not hold the handle leaves it alone; clearing it would cut off the one in
  // use.
  if (sceneLookup.get() == this) sceneLookup = {};
}

const GameObject* ImpactEffects::effectFor(const GameObject& surface) const {
  if (const auto* material = surface.getComponent<SurfaceMaterial>()) {
    for (const ImpactEffect& listed : effects) {
      // An entry whose effect is gone is passed over, so a later entry with the same number, or
      // the default, can serve.
      if (listed.material == material->TypeOfMaterial && listed.effect) return listed.effect.get();
    }
  }
  return defaultEffect.get();
}

GameObject* ImpactEffects::spawn(const RaycastHit& hit) {
  const GameObject* effect = effectFor(hit.gameObject());
  if (!effect) return nullptr;
  const Quaternion facing = math::lookRotation(hit.normal);
  // A copy that stays never comes back for reuse, so it bypasses the pools and copiesOf does not
  // count it.
  if (lifetime <= 0.0f) return &engine().instantiate(*effect, hit.point, facing);
  auto found = std::find_if(kept_.begin(), kept_.end(), [effect](const Kept& k) { return k.effect == effect; });
  Kept& kept = found != kept_.end() ? *found : kept_.emplace_back(Kept{effect, {}});
  GameObject& copy = kept.copies.take(*effect, hit.point, facing);
  engine().retire(copy, lifetime);
  return &copy;
}

std::size_t ImpactEffects::copiesOf(const GameObject& effect) const {
  auto found = std::find_if(kept_.begin(), kept_.end(), [&effect](const Kept& k) { return k.effect == &effect; });
  return found != kept_.end() ? found->copies.size() : 0;
}

GameObject* ImpactEffects::spawnFor(const RaycastHit& hit) {
  ImpactEffects* lookup = sceneLookup.get();
  return lookup ? lookup->spawn(hit) : nullptr;
}

}  // namespace iw::kit
