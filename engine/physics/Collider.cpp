#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace iw {
namespace {

// The turn about z alone that takes the local x axis where `rotation` takes it in the x/y plane.
Quaternion turnAboutZ(Quaternion rotation) {
  Vector3 x = math::rotate(rotation, math::kRight);
  float angle = std::atan2(x.y, x.x);
  if (x.x * x.x + x.y * x.y < 1e-12f) {
    // x points along z: read the turn from where the y axis goes instead.
    Vector3 y = math::rotate(rotation, math::kUp);
    angle = std::atan2(-y.x, y.y);
  }
  return glm::angleAxis(angle, Vector3(0.0f, 0.0f, 1.0f));
}

}  // namespace

Shape Collider::worldShape() const {
  const Transform& t = transform();
  std::uint64_t version = t.worldVersion();
  if (version != placedVersion_ || center != placedCenter_) {
    placed_ = {t.transformPoint(center), t.rotation(), glm::abs(t.lossyScale())};
    placedVersion_ = version;
    placedCenter_ = center;
  }
  Placement placement = placed_;
  if (is2D) {
    placement.center.z = 0.0f;
    placement.rotation = turnAboutZ(placement.rotation);
  }
  return shapeAt(placement);
}

Shape Collider::capsuleAt(const Placement& placement, float radius, float height, int axis) {
  Vector3 localAxis{0.0f};
  localAxis[axis] = 1.0f;
  float across = std::max(placement.scale[(axis + 1) % 3], placement.scale[(axis + 2) % 3]);
  float r = std::abs(radius) * across;
  float halfLength = std::max(0.0f, 0.5f * std::abs(height) * placement.scale[axis] - r);
  return Shape::capsule(placement.center, math::rotate(placement.rotation, localAxis), halfLength, r);
}

Rigidbody* Collider::attachedRigidbody() const { return proxy_ >= 0 ? world_->bodyOf(proxy_) : nullptr; }

void Collider::onEnable() { PhysicsWorld::of(engine()).add(*this); }

void Collider::onDisable() {
  if (proxy_ >= 0) world_->remove(*this);
}

void Collider::onDestroy() {
  if (world_) world_->forget(*this);
}

}  // namespace iw
