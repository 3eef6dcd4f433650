#pragma once
// An oriented box of `size` around `center`, turned and scaled with its object.
#include "engine/physics/Collider.h"

namespace iw {

class BoxCollider : public Collider {
 public:
  Vector3 size{1.0f};

  static void reflect(FieldList<BoxCollider>& f) {
    reflectCollider(f);
    f.field("size", &BoxCollider::size);
  }

 protected:
  Shape shapeAt(const Placement& placement) const override;
};

}  // namespace iw
