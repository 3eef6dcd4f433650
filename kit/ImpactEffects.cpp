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
  if (sceneLookup.get() == this) sceneLookup = {};
}

const GameObject* ImpactEffects::effectFor(const GameObject& surface) const {
  if (const auto* material = surface.getComponent<SurfaceMaterial>()) {
    for (const ImpactEffect& listed : effects) {
      if (listed.material == material->TypeOfMaterial && listed.effect) return listed.effect.get();
    }
  }
  return defaultEffect.get();
}

GameObject* ImpactEffects::spawn(const RaycastHit& hit) {
  const GameObject* effect = effectFor(hit.gameObject());
  if (!effect) return nullptr;
  if (lifetime <= 0.0f) return &engine().instantiate(*effect, hit.point, math::lookRotation(hit.normal));
  auto found = std::find_if(kept_.begin(), kept_.end(), [effect](const Kept& k) { return k.effect == effect; });
  Kept& kept = found != kept_.end() ? *found : kept_.emplace_back(Kept{effect, {}});
  GameObject* copy = reuse(kept, *effect, hit);
  if (!copy) {
    copy = &engine().instantiate(*effect, hit.point, math::lookRotation(hit.normal));
    kept.copies.emplace_back(copy);
  }
  engine().retire(*copy, lifetime);
  return copy;
}

GameObject* ImpactEffects::reuse(Kept& kept, const GameObject& effect, const RaycastHit& hit) {
  for (std::size_t i = 0; i < kept.copies.size();) {
    GameObject* copy = kept.copies[i].get();
    if (copy && !Engine::retired(*copy)) {
      ++i;
      continue;
    }
    if (copy && engine().reuse(*copy, effect, hit.point, math::lookRotation(hit.normal))) return copy;
    // Destroyed, or changed past what a reset undoes: no longer kept.
    if (copy) engine().destroy(*copy);
    kept.copies[i] = kept.copies.back();
    kept.copies.pop_back();
  }
  return nullptr;
}

std::size_t ImpactEffects::copiesOf(const GameObject& effect) const {
  for (const Kept& kept : kept_) {
    if (kept.effect == &effect) {
      return static_cast<std::size_t>(
          std::count_if(kept.copies.begin(), kept.copies.end(), [](const auto& h) { return bool(h); }));
    }
  }
  return 0;
}

GameObject* ImpactEffects::spawnFor(const RaycastHit& hit) {
  ImpactEffects* lookup = sceneLookup.get();
  return lookup ? lookup->spawn(hit) : nullptr;
}

}  // namespace iw::kit
