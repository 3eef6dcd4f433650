/*
 * Runs the use ray on the frame the button goes down; use() itself checks no button, so other code
 * can call it at any time.
 */
#include "kit/UseAction.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/world/Camera.h"
#include "kit/TouchControls.h"

namespace iw::kit {

void UseAction::update() {
  if (TouchControls::of(engine()).buttonDown(kButton)) use();
}

GameObject* UseAction::use() {
  const Camera* camera = Camera::main(engine());
  if (!camera) return nullptr;
  const Transform& view = camera->transform();
  std::optional<RaycastHit> hit = PhysicsWorld::of(engine()).raycast(view.position(), view.forward(), reach, layerMask);
  // Only this one hit is tested, so an untagged object in front blocks a usable one.
  if (!hit || !hit->gameObject().compareTag("Usable")) return nullptr;
  GameObject& usable = hit->gameObject();
  usable.sendMessage("PickUpItem");
  return &usable;
}

}  // namespace iw::kit
