/*
 * Switches contact off pair by pair, so 2 eligible colliders against 3 take 6 calls; colliders
 * added to either tree afterwards are not covered.
 */
#include "combat/IgnoreCollisions.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

void ignoreCollisions(iw::GameObject& a, iw::GameObject& b, bool triggersOfA) {
  iw::PhysicsWorld& world = iw::PhysicsWorld::of(a.engine());
  std::vector<iw::Collider*> others = b.getComponentsInChildren<iw::Collider>(true);
  for (iw::Collider* mine : a.getComponentsInChildren<iw::Collider>(true)) {
    if (mine->isTrigger && !triggersOfA) continue;
    for (iw::Collider* other : others) world.ignoreCollision(*mine, *other);
  }
}
