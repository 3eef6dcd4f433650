#pragma once
// A body the physics step moves: each step its object's world position gains velocity * dt and,
// unless freezeRotation is set, its rotation turns by angularVelocity * dt. Nothing else moves it:
// there is no solver, so bodies pass through each other and through static colliders, and only
// report it (trigger and collision events). Colliders on its object and on its descendants move
// with it; the world refreshes them every step.
#include "engine/Behaviour.h"
#include "engine/FieldCodecs.h"

namespace iw {

class PhysicsWorld;

class Rigidbody : public Behaviour {
 public:
  Vector3 velocity{0.0f};         // world units per second
  Vector3 angularVelocity{0.0f};  // degrees per second about this world axis (Math.h's sense of turn)
  bool freezeRotation = false;

  void onEnable() override;
  void onDisable() override;

  static void reflect(FieldList<Rigidbody>& f) {
    f.field("velocity", &Rigidbody::velocity)
        .field("angularVelocity", &Rigidbody::angularVelocity)
        .field("freezeRotation", &Rigidbody::freezeRotation);
  }

 private:
  friend class PhysicsWorld;
  void advance(float dt);

  PhysicsWorld* world_ = nullptr;
  bool inWorld_ = false;
};

}  // namespace iw
