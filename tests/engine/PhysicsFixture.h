#pragma once
// An engine with its physics world, helpers that place colliders, and a behaviour that writes the
// trigger and collision hooks it receives into the journal as "<label>.<hook>:<other object>".
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace iw::test {

struct Listener : Behaviour {
  std::string label;
  std::function<void(Collider&)> onEnter;  // runs after the enter is noted
  std::vector<Collision> collisions;

  void note(const char* hook, const Collider& other) {
    journal().push_back(label + "." + hook + ":" + other.gameObject().name());
  }
  void onTriggerEnter(Collider& other) override {
    note("enter", other);
    if (onEnter) onEnter(other);
  }
  void onTriggerStay(Collider& other) override { note("stay", other); }
  void onTriggerExit(Collider& other) override { note("exit", other); }
  void onCollisionEnter(const Collision& collision) override {
    note("hit", *collision.collider);
    collisions.push_back(collision);
  }
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsWorld& world() { return PhysicsWorld::of(engine); }

  // An object at `position` with a Listener labelled by its name, then a collider of type C.
  template <class C>
  C& place(const std::string& name, Vector3 position, Transform* parent = nullptr) {
    GameObject& object = engine.createObject(name, parent);
    object.transform().setLocalPosition(position);
    object.addComponent<Listener>().label = name;
    return object.addComponent<C>();
  }
  SphereCollider& zone(const std::string& name, Vector3 position, float radius) {
    auto& sphere = place<SphereCollider>(name, position);
    sphere.radius = radius;
    sphere.isTrigger = true;
    return sphere;
  }
  // A sphere with a body moving at `velocity`.
  SphereCollider& walker(const std::string& name, Vector3 position, Vector3 velocity, float radius = 0.5f) {
    auto& sphere = place<SphereCollider>(name, position);
    sphere.radius = radius;
    sphere.gameObject().addComponent<Rigidbody>().velocity = velocity;
    return sphere;
  }
  // Frames of exactly one physics step each.
  void steps(int n) { frames(n, engine.time().fixedDeltaTime); }
};

}  // namespace iw::test
