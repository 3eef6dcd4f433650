#include "engine/physics/BoxCollider.h"

namespace iw {

Shape BoxCollider::shapeAt(const Placement& placement) const {
  Vector3 half = 0.5f * glm::abs(size) * placement.scale;
  // A 2D box is a prism through the plane z = 0. Its depth only has to keep the z axis from ever
  // being the axis of least overlap between two boxes, and twice its half diagonal in x/y does that.
  if (is2D) half.z = 2.0f * (half.x + half.y);
  return Shape::box(placement.center, placement.rotation, half);
}

}  // namespace iw
