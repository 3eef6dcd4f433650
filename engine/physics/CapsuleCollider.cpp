/*
 * Reads a capsule's axis number from JSON and turns height, radius and scale into the half length
 * and radius of a Shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace iw {

void FieldCodec<CapsuleDirection>::load(const nlohmann::json& j, CapsuleDirection& v, LoadContext& c) {
  if (!j.is_number_integer() || j.get<std::int64_t>() < 0 || j.get<std::int64_t>() > 2) {
    c.error("expected an axis: 0 (x), 1 (y) or 2 (z)");
    return;
  }
  v = static_cast<CapsuleDirection>(j.get<int>());
}

Shape CapsuleCollider::shapeAt(const Placement& placement) const {
  int axis = static_cast<int>(direction);
  Vector3 localAxis{0.0f};
  localAxis[axis] = 1.0f;
  float across = std::max(placement.scale[(axis + 1) % 3], placement.scale[(axis + 2) % 3]);
  float r = std::abs(radius) * across;
  // The caps take r off each end, down to 0: height 2, radius 0.5, direction Y and scale (1, 3, 2)
  // give r = 1 and 3 - 1 = 2.
  float halfLength = std::max(0.0f, 0.5f * std::abs(height) * placement.scale[axis] - r);
  return Shape::capsule(placement.center, math::rotate(placement.rotation, localAxis), halfLength, r);
}

}  // namespace iw
