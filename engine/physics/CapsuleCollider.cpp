/*
 * Checks a capsule's axis read from JSON, then uses its number as the vector index when placing
 * the shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <nlohmann/json.hpp>

namespace iw {

void FieldCodec<CapsuleDirection>::load(const nlohmann::json& j, CapsuleDirection& v, LoadContext& c) {
  // Compared in 64 bits, so 4294967296 is refused instead of narrowing to 0; on error v stays
  // unchanged.
  if (!j.is_number_integer() || j.get<std::int64_t>() < 0 || j.get<std::int64_t>() > 2) {
    c.error("expected an axis: 0 (x), 1 (y) or 2 (z)");
    return;
  }
  v = static_cast<CapsuleDirection>(j.get<int>());
}

Shape CapsuleCollider::shapeAt(const Placement& placement) const {
  return capsuleAt(placement, radius, height, static_cast<int>(direction));
}

}  // namespace iw
