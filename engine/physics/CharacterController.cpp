#include "engine/physics/CharacterController.h"

#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace iw {
namespace {

constexpr int kSlidePasses = 4;

}  // namespace

Shape CharacterController::shapeAt(const Placement& placement) const { return capsuleAt(placement, radius, height, 1); }

template <class OnHit>
void CharacterController::slide(const Shape& shape, Vector3& offset, Vector3 motion, OnHit&& onHit) const {
  for (int pass = 0; pass < kSlidePasses; ++pass) {
    float length = glm::length(motion);
    if (length < 1e-6f) return;
    Vector3 direction = motion / length;
    // Looking a skin further than the move keeps the skin's gap at the end of it too.
    std::optional<PhysicsWorld::CastHit> hit =
        world_->castFrom(world_->moveBlockers_, shape.moved(offset), direction, length + skinWidth);
    if (!hit) {
      offset += motion;
      return;
    }
    float travel = std::max(0.0f, hit->hit.distance - skinWidth);
    offset += direction * travel;
    world_->touched(proxy_, *hit);
    std::optional<Vector3> plane = onHit(hit->hit);
    if (!plane) return;
    motion = direction * (length - travel);
    motion -= *plane * glm::dot(motion, *plane);
  }
}

bool CharacterController::standsOn(const RaycastHit& hit, float ground, float highest) const {
  if (hit.normal.y >= ground) return true;
  // The round bottom meets the edge of a step or ledge at a slant; what counts is the surface just
  // past the edge, which a short ray down finds. An edge above the step offset is no step.
  if (hit.point.y > highest) return false;
  constexpr float kPast = 0.02f, kProbe = 0.05f;
  Vector3 level{hit.normal.x, 0.0f, hit.normal.z};
  float length = glm::length(level);
  if (length < 1e-4f || hit.normal.y <= 0.0f) return false;
  Vector3 from = hit.point - level / length * kPast + Vector3{0.0f, kProbe, 0.0f};
  std::optional<RaycastHit> below = world_->rayFrom(proxy_, from, -math::kUp, 2.0f * kProbe);
  return below && below->normal.y >= ground;
}

CharacterController::Attempt CharacterController::attempt(const Shape& shape, Vector3 displacement, bool step) const {
  float ground = std::cos(glm::radians(slopeLimit));
  float highest = shape.bounds().min.y + stepOffset;
  Attempt result;
  Vector3 across{displacement.x, 0.0f, displacement.z};
  float lift = step ? stepOffset : 0.0f;
  float up = std::max(displacement.y, 0.0f) + lift;
  if (up > 0.0f) {
    slide(shape, result.offset, Vector3{0.0f, up, 0.0f}, [&](const RaycastHit&) -> std::optional<Vector3> {
      result.flags |= CollidedAbove;
      return std::nullopt;
    });
  }
  float lifted = result.offset.y - std::max(displacement.y, 0.0f);
  // Along the ground everything met is a wall: sliding stays level, so no slope is climbed here.
  slide(shape, result.offset, across, [&](const RaycastHit& hit) -> std::optional<Vector3> {
    result.flags |= CollidedSides;
    Vector3 level{hit.normal.x, 0.0f, hit.normal.z};
    float length = glm::length(level);
    return length > 1e-4f ? level / length : Vector3{0.0f};
  });
  float down = std::max(-displacement.y, 0.0f) + std::max(lifted, 0.0f);
  if (down > 0.0f) {
    slide(shape, result.offset, Vector3{0.0f, -down, 0.0f}, [&](const RaycastHit& hit) -> std::optional<Vector3> {
      if (standsOn(hit, ground, highest)) {
        result.flags |= CollidedBelow;
        return std::nullopt;
      }
      result.flags |= CollidedSides;  // too steep to stand on: slide down along it
      return hit.normal;
    });
  }
  return result;
}

int CharacterController::move(Vector3 displacement) {
  velocity_ = Vector3{0.0f};
  if (proxy_ < 0) return flags_ = CollidedNone;
  world_->admitJoined();
  Shape shape = worldShape();
  // One tree query for the whole move: the push-out, the lift, the walk across and the way down
  // all stay within this much of where the capsule starts (those that do not search the tree).
  float reach = glm::length(displacement) + 2.0f * std::abs(stepOffset) + 3.0f * std::abs(skinWidth) + 0.05f;
  world_->gatherBlockers(proxy_, shape.bounds().grown(reach), world_->moveBlockers_);
  Vector3 offset = world_->pushOut(world_->moveBlockers_, shape, skinWidth);
  shape = shape.moved(offset);
  bool walking = isGrounded() && stepOffset > 0.0f && (displacement.x != 0.0f || displacement.z != 0.0f);
  Attempt done = attempt(shape, displacement, walking);
  // A step up that ends higher without ground below it climbed something too steep: walk without it.
  if (walking && (done.flags & CollidedBelow) == 0 && done.offset.y > std::max(displacement.y, 0.0f) + 1e-4f) {
    done = attempt(shape, displacement, false);
  }
  offset += done.offset;
  flags_ = done.flags;
  Transform& t = transform();
  t.setPosition(t.position() + offset);
  world_->refreshMoved(proxy_);
  float dt = engine().time().deltaTime;
  if (dt > 0.0f) velocity_ = offset / dt;
  return flags_;
}

bool CharacterController::simpleMove(Vector3 speed) {
  float dt = engine().time().deltaTime;
  if (dt <= 0.0f) return isGrounded();
  // On the ground a frame's worth of gravity keeps the capsule down on it; in the air the fall speeds up.
  fallSpeed_ = isGrounded() ? Rigidbody::kGravity.y * dt : fallSpeed_ + Rigidbody::kGravity.y * dt;
  move(Vector3{speed.x * dt, fallSpeed_ * dt, speed.z * dt});
  if (flags_ & CollidedAbove) fallSpeed_ = std::min(fallSpeed_, 0.0f);
  return isGrounded();
}

}  // namespace iw
