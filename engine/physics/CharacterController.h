#pragma once
// A character's upright capsule (`height` end to end, `radius` across, about `center`) that walks by
// collide-and-slide instead of being placed: move(displacement) sweeps it against every solid 3D
// collider (static geometry, doors, other characters and bodies; not triggers, not its own object's
// colliders or those below it, not ignored pairs), stops `skinWidth` short of what it meets and
// slides the rest of the way along it. A move along the ground first lifts the capsule by
// `stepOffset` and lowers it again after, so it climbs a step no higher than that; ground steeper
// than `slopeLimit` degrees counts as a wall (the capsule does not climb it, and a step up that would
// land on it is not taken). A capsule that starts a move overlapping something is first pushed out.
//
// The controller is a collider like a capsule: rays, casts and overlaps see it, and its triggers
// fire while its object has a Rigidbody; then what a move runs into also reports as a collision
// (onCollisionEnter) at the next physics step, though the capsule stops a skin short of it. Users apply gravity
// themselves (simpleMove does it for a walk). A move outside the physics world (disabled, inactive) does nothing.
#include "engine/physics/RaycastHit.h"

namespace iw {

// What a move touched: bits of CollisionFlags.
enum CollisionFlags : int { CollidedNone = 0, CollidedSides = 1, CollidedAbove = 2, CollidedBelow = 4 };

class CharacterController : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  float slopeLimit = 45.0f;  // degrees from level
  float stepOffset = 0.3f;   // metres
  float skinWidth = 0.02f;   // metres

  // Moves the object by up to `displacement` (world units) and returns what it touched on the way.
  int move(Vector3 displacement);
  // Walks at `speed` metres a second of game time along the ground (its y is ignored) for this frame,
  // falling under gravity while not grounded. Returns whether it ends on the ground.
  bool simpleMove(Vector3 speed);
  // Whether the last move ended standing on ground no steeper than the slope limit.
  bool isGrounded() const { return (flags_ & CollidedBelow) != 0; }
  int collisionFlags() const { return flags_; }
  bool movesItself() const override { return true; }
  // How far the last move took the object, over the frame's delta time (zero in a frame of no time).
  Vector3 velocity() const { return velocity_; }

  static void reflect(FieldList<CharacterController>& f) {
    reflectCollider(f);
    f.field("radius", &CharacterController::radius)
        .field("height", &CharacterController::height)
        .field("slopeLimit", &CharacterController::slopeLimit)
        .field("stepOffset", &CharacterController::stepOffset)
        .field("skinWidth", &CharacterController::skinWidth);
  }

 protected:
  Shape shapeAt(const Placement& placement) const override;

 private:
  struct Attempt {
    Vector3 offset{0.0f};
    int flags = CollidedNone;
  };
  Attempt attempt(const Shape& shape, Vector3 displacement, bool step) const;
  // Whether a hit below is ground to stand on: no steeper than `ground` (the cosine of the slope
  // limit), or the edge of such ground no higher than `highest`.
  bool standsOn(const RaycastHit& hit, float ground, float highest) const;
  // Slides `shape`, moved by `offset`, along `motion`, adding what it travels to `offset`. At each hit
  // onHit(normal) returns the plane the rest of the motion slides on, or nothing to stop there.
  template <class OnHit>
  void slide(const Shape& shape, Vector3& offset, Vector3 motion, OnHit&& onHit) const;

  int flags_ = CollidedNone;
  Vector3 velocity_{0.0f};
  float fallSpeed_ = 0.0f;
};

}  // namespace iw
