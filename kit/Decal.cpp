/*
 * Tests where a bullet mark sits through the transform hierarchy, and hands its owner back to the
 * pool.
 */
#include "kit/Decal.h"

#include "kit/ObjectPool.h"
#include "kit/PooledObject.h"

namespace iw::kit {

bool Decal::stuckIn(const GameObject& surface) const {
  const GameObject& object = ownerObject();
  return &object != &surface && object.transform().isChildOf(surface.transform());
}

void Decal::returnToPool() {
  GameObject& object = ownerObject();
  const auto* mark = object.getComponent<PooledObject>();
  // An owner without a PooledObject is released under index 0.
  ObjectPool::release(object, mark ? mark->poolIndex : 0);
}

}  // namespace iw::kit
