/*
 * Switches an arrow between held and free, and pulls the free one down by its own gravity.
 * stickInto and release change parent, flag and physics together. After a release, fixedUpdate
 * builds up fall speed until the first collision clears the flag.
 */
#include "kit/Arrow.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace iw::kit {

void Arrow::stickInto(Transform& target) {
  transform().setParent(&target);
  falling = false;
  setPhysics(true);
}

void Arrow::release() {
  transform().setParent(nullptr);
  gameObject().setTag("Usable");
  falling = true;
  setPhysics(false);
}

void Arrow::setPhysics(bool held) {
  kinematic = held;
  auto* body = getComponent<Rigidbody>();
  auto* box = getComponent<BoxCollider>();
  // Speed from before the switch is dropped, so a released arrow starts its fall from rest.
  if (body) body->velocity = Vector3{0.0f};
  if (box) box->isTrigger = held;
  if (!body || !box) {
    logError(fmt::format("Arrow {}: needs a Rigidbody and a BoxCollider on its object", gameObject().path()));
  }
}

void Arrow::fixedUpdate() {
  if (!falling || kinematic) return;
  // Speed builds up step by step: 9.81 over a 0.02 s step adds about 0.2 downward.
  if (auto* body = getComponent<Rigidbody>()) body->velocity.y -= gravity * engine().time().fixedDeltaTime;
}

void Arrow::onCollisionEnter(const Collision&) {
  if (!falling) return;
  falling = false;
  if (auto* body = getComponent<Rigidbody>()) body->velocity = Vector3{0.0f};
}

}  // namespace iw::kit
