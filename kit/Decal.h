#pragma once
// A bullet mark. It belongs to a pooled object (its owner: the object that is stuck onto the
// surface hit, the mark's own object when no owner is set) and goes back to the pool with it.
#include "engine/core/Component.h"
#include "engine/scene/FieldCodecs.h"

namespace iw::kit {

class Decal : public Component {
 public:
  Handle<GameObject> owner;

  GameObject& ownerObject() const { return owner ? *owner : gameObject(); }
  // Whether the owner sits below `surface` (not the surface itself).
  bool stuckIn(const GameObject& surface) const;
  // The owner goes back to the scene's pool under the registration its PooledObject mark names.
  void returnToPool();

  static void reflect(FieldList<Decal>& f) { f.field("owner", &Decal::owner); }
};

}  // namespace iw::kit
