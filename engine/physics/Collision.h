#pragma once
// What a behaviour's onCollisionEnter receives: the other collider and where the two touch.
#include "engine/physics/Collider.h"

namespace iw {

struct Collision {
  Collider* collider = nullptr;  // the other collider
  Vector3 point{0.0f};           // a point of the contact region (see Shape::contact)
  Vector3 normal{0.0f};          // unit, from the other collider towards the receiver's

  GameObject& gameObject() const { return collider->gameObject(); }
};

}  // namespace iw
