#pragma once
// A sphere of `radius` around `center`; the radius grows with the largest scale of its object.
#include "engine/physics/Collider.h"

namespace iw {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  static void reflect(FieldList<SphereCollider>& f) {
    reflectCollider(f);
    f.field("radius", &SphereCollider::radius);
  }

 protected:
  Shape shapeAt(const Placement& placement) const override;
};

}  // namespace iw
