#pragma once
// A capsule around `center`: `height` from end to end (caps included) along the local axis
// `direction`, `radius` across it. Its length grows with the object's scale on that axis, its radius
// with the larger scale across it.
#include "engine/physics/Collider.h"

namespace iw {

enum class CapsuleDirection : int { X = 0, Y = 1, Z = 2 };

// Scene files write the axis as its number: 0 for x, 1 for y, 2 for z.
template <>
struct FieldCodec<CapsuleDirection> : PlainCodec<CapsuleDirection> {
  static void load(const nlohmann::json& j, CapsuleDirection& v, LoadContext& c);
  static void dump(const CapsuleDirection& v, nlohmann::json& out, DumpContext& c) {
    FieldCodec<int>::dump(static_cast<int>(v), out, c);
  }
};

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  CapsuleDirection direction = CapsuleDirection::Y;

  static void reflect(FieldList<CapsuleCollider>& f) {
    reflectCollider(f);
    f.field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
  }

 protected:
  Shape shapeAt(const Placement& placement) const override;
};

}  // namespace iw
