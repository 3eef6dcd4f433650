/*
 * Reaches the transform and the engine through the owning object, so these calls need an attached
 * component.
 */
#include "engine/core/Component.h"

#include <cassert>

#include "engine/core/GameObject.h"

namespace iw {

GameObject& Component::gameObject() const {
  assert(owner_ && "component is not attached to an object");
  return *owner_;
}

Transform& Component::transform() const { return gameObject().transform(); }

Engine& Component::engine() const { return gameObject().engine(); }

}  // namespace iw
