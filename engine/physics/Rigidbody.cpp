/*
 * Registers the body with its engine's physics world on enable, and moves it by plain Euler steps
 * that test no collisions.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace iw {

void Rigidbody::onEnable() {
  world_ = &PhysicsWorld::of(engine());
  world_->add(*this);
}

void Rigidbody::onDisable() {
  if (inWorld_) world_->remove(*this);
}

void Rigidbody::advance(float dt) {
  Transform& t = transform();
  if (velocity != Vector3{0.0f}) t.setPosition(t.position() + velocity * dt);
  turn(dt);
}

void Rigidbody::turn(float dt) {
  Transform& t = transform();
  if (!freezeRotation && angularVelocity != Vector3{0.0f}) {
    // The vector's length is the turn rate, so length 90 over 0.5 s gives 45 degrees; multiplying
    // on the left turns about world axes, not the body's own.
    t.setRotation(math::angleAxis(glm::length(angularVelocity) * dt, angularVelocity) * t.rotation());
  }
}

}  // namespace iw
