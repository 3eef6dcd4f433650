#pragma once
// One collider a ray entered. The collider stays valid until it is destroyed.
#include <string>

#include "engine/physics/Collider.h"

namespace iw {

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point{0.0f};
  Vector3 normal{0.0f};  // the surface normal where the ray entered
  float distance = 0.0f;

  GameObject& gameObject() const { return collider->gameObject(); }
  const std::string& tag() const { return gameObject().tag(); }
};

}  // namespace iw
