#include "kit/ImpactEffects.h"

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
  GameObject& copy = engine().instantiate(*effect, hit.point, math::lookRotation(hit.normal));
  if (lifetime > 0.0f) engine().destroy(copy, lifetime);
  return &copy;
}

GameObject* ImpactEffects::spawnFor(const RaycastHit& hit) {
  ImpactEffects* lookup = sceneLookup.get();
  return lookup ? lookup->spawn(hit) : nullptr;
}

}  // namespace iw::kit
