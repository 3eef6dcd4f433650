#pragma once
// A body the physics step moves: each step its object's world position gains velocity * dt and,
// unless freezeRotation is set, its rotation turns by angularVelocity * dt. With useGravity its
// velocity first gains kGravity * dt. There is no solver for bodies against each other: they pass
// through each other and only report it (trigger and collision events). A body that does not
// collideWithStatic passes through static colliders too. One that does is swept each step with the
// sphere or capsule collider on its own object against the static, solid colliders (those without
// a body that are not triggers), so it cannot tunnel a thin wall however fast it flies: where it
// meets one, it stops short of it by kSkin, the normal part of its velocity turns back times
// `bounciness` (and stops below kRestSpeed, so a body comes to rest instead of jittering), and the
// part along the surface loses `friction` times the normal speed taken away (so one resting on the
// ground slows by friction x gravity). The sweep's contact reports as a touch of the two colliders.
// Colliders on its object and on its descendants move with it; the world refreshes them every step.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace iw {

class PhysicsWorld;

class Rigidbody final : public Behaviour {
 public:
  Vector3 velocity{0.0f};         // world units per second
  Vector3 angularVelocity{0.0f};  // degrees per second about this world axis (Math.h's sense of turn)
  bool freezeRotation = false;
  bool useGravity = false;
  bool collideWithStatic = false;
  float bounciness = 0.0f;  // 0: no bounce, 1: the whole normal speed comes back
  float friction = 0.0f;

  static constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};  // metres a second squared
  static constexpr float kSkin = 0.005f;                  // metres kept between a solid body and a wall
  static constexpr float kRestSpeed = 0.5f;               // metres a second: slower bounces stop

  void onEnable() override;
  void onDisable() override;

  static void reflect(FieldList<Rigidbody>& f) {
    f.field("velocity", &Rigidbody::velocity)
        .field("angularVelocity", &Rigidbody::angularVelocity)
        .field("freezeRotation", &Rigidbody::freezeRotation)
        .field("useGravity", &Rigidbody::useGravity)
        .field("collideWithStatic", &Rigidbody::collideWithStatic)
        .field("bounciness", &Rigidbody::bounciness)
        .field("friction", &Rigidbody::friction);
  }

 private:
  friend class PhysicsWorld;
  void advance(float dt);  // velocity and turn, without collisions
  void turn(float dt);

  PhysicsWorld* world_ = nullptr;
  bool inWorld_ = false;
  std::vector<int> colliders_;  // the world's proxies of the colliders moving with it
  int group_ = -1;              // its colliders' group in the world's trees
};

}  // namespace iw
