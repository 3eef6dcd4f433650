#pragma once
// Colliders: the shapes objects take part in physics with. A collider is a behaviour, so the
// engine's own lifecycle tells the physics world when it joins (onEnable: the collider is enabled and
// its object active in the hierarchy) and when it leaves (onDisable: disabled, deactivated or
// destroyed); the world never scans the scene. Subclasses that override those hooks call them here.
//
// The world reads a collider's placement (its object's world position, rotation and scale), its
// fields and its object's layer at the first step or query after it joins (so fields set right after
// addComponent count), at every physics step while it belongs to a Rigidbody, and on
// PhysicsWorld::syncTransforms(). A collider without a body is static: to move one, give it a
// Rigidbody (its velocity may stay zero) or call syncTransforms() after moving it. Static colliders
// are never re-read or re-inserted by the step, so a scene of level geometry costs the step nothing.
//
// 2D colliders (is2D) lie in the x/y plane: their object's z and any turn other than about z are
// dropped, and they meet only other 2D colliders. Ray and overlap queries are 3D and skip them.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/physics/Shape.h"
#include "engine/scene/FieldCodecs.h"

namespace iw {

class PhysicsWorld;
class Rigidbody;

class Collider : public Behaviour {
 public:
  bool isTrigger = false;
  bool is2D = false;
  Vector3 center{0.0f};  // in the object's local space

  // The shape as the object's transform places it now.
  Shape worldShape() const;
  // The body this collider moves with (on its object or the nearest ancestor), or null; as of the
  // world's last look (joining, a body joining or leaving above it, syncTransforms()).
  Rigidbody* attachedRigidbody() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  // Whether the collider moves itself without a body (a character controller): then it is no
  // level geometry, though it has no body.
  virtual bool movesItself() const { return false; }

 protected:
  // Where the collider's object puts its local space: the world point of `center`, the world
  // rotation and the size of the world scale on each local axis.
  struct Placement {
    Vector3 center;
    Quaternion rotation;
    Vector3 scale;
  };
  virtual Shape shapeAt(const Placement& placement) const = 0;
  // A capsule of `height` end to end and `radius` along the local `axis` (0 x, 1 y, 2 z): its length
  // grows with the scale on that axis, its radius with the larger scale across it.
  static Shape capsuleAt(const Placement& placement, float radius, float height, int axis);

  template <class T>
  static void reflectCollider(FieldList<T>& f) {
    f.template field<bool>("isTrigger", &Collider::isTrigger)
        .template field<bool>("is2D", &Collider::is2D)
        .template field<Vector3>("center", &Collider::center);
  }

 private:
  friend class PhysicsWorld;
  friend class CharacterController;
  PhysicsWorld* world_ = nullptr;  // set once the collider joined a world or had a pair ignored
  int proxy_ = -1;                 // the world's slot for it while it takes part
  // The placement as last worked out, for the transform's world version and the centre it had.
  mutable Placement placed_{};
  mutable std::uint64_t placedVersion_ = 0;
  mutable Vector3 placedCenter_{0.0f};
};

}  // namespace iw
