#pragma once
// The effects kit's impact lookup: which effect a hit leaves on each material. A hit on an object
// with a SurfaceMaterial spawns the effect listed for its number, any other hit (or a number with
// nothing listed) the default effect; the copy stands at the hit point facing out along the surface
// normal and goes after `lifetime` seconds of game time. A copy that has gone is kept, hidden, and
// taken again (reset to the effect's fields) by a later hit on the same effect, so steady shooting
// makes no new objects. The scene's lookup is the first one enabled; spawnFor reaches it, so a
// weapon's hit hook can call it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CopyPool.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/FieldCodecs.h"

namespace iw::kit {

struct ImpactEffect {
  int material = 0;
  Handle<GameObject> effect;

  static void reflect(FieldList<ImpactEffect>& f) {
    f.field("material", &ImpactEffect::material).field("effect", &ImpactEffect::effect, kFieldRequired);
  }
};

class ImpactEffects : public Behaviour {
 public:
  std::vector<ImpactEffect> effects;
  Handle<GameObject> defaultEffect;
  float lifetime = 2.0f;  // 0 or less: spawned effects stay

  // The effect for a hit on `hit`'s object, or null when nothing is listed and there is no default.
  const GameObject* effectFor(const GameObject& surface) const;
  // Spawns the effect for `hit`; returns the copy, or null when there is none.
  GameObject* spawn(const RaycastHit& hit);
  // The same through the scene's lookup; null without one.
  static GameObject* spawnFor(const RaycastHit& hit);

  void onEnable() override;
  void onDisable() override;

  // Copies of `effect` made so far, in play or retired.
  std::size_t copiesOf(const GameObject& effect) const;

  static void reflect(FieldList<ImpactEffects>& f) {
    f.field("effects", &ImpactEffects::effects)
        .field("defaultEffect", &ImpactEffects::defaultEffect)
        .field("lifetime", &ImpactEffects::lifetime, iw::kSeconds);
  }

 private:
  struct Kept {
    const GameObject* effect;
    CopyPool copies;
  };
  std::vector<Kept> kept_;
};

}  // namespace iw::kit
