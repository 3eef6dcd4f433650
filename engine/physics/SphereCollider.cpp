/*
 * Sizes the sphere by the largest scale: radius 0.5 under (1, 2, 3) gives 1.5, or 1.0 in 2D.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace iw {

Shape SphereCollider::shapeAt(const Placement& placement) const {
  Vector3 s = placement.scale;
  float scale = is2D ? std::max(s.x, s.y) : std::max({s.x, s.y, s.z});
  return Shape::sphere(placement.center, std::abs(radius) * scale);
}

}  // namespace iw
