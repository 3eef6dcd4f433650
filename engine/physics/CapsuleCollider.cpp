#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace iw {

Shape CapsuleCollider::shapeAt(const Placement& placement) const {
  int axis = static_cast<int>(direction);
  Vector3 localAxis{0.0f};
  localAxis[axis] = 1.0f;
  float across = std::max(placement.scale[(axis + 1) % 3], placement.scale[(axis + 2) % 3]);
  float r = std::abs(radius) * across;
  float halfLength = std::max(0.0f, 0.5f * std::abs(height) * placement.scale[axis] - r);
  return Shape::capsule(placement.center, math::rotate(placement.rotation, localAxis), halfLength, r);
}

}  // namespace iw
