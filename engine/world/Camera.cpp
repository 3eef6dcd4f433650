/*
 * Looks the main camera up in two steps. The engine's tag search takes the component scan as its
 * filter, so tagged objects without an enabled camera are passed over; the scan then runs again on
 * the object found to fetch the camera.
 */
#include "engine/world/Camera.h"

#include "engine/core/Engine.h"

namespace iw {

namespace {
Camera* enabledCamera(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (auto* camera = Component::as<Camera>(component.get()); camera && camera->isActiveAndEnabled()) return camera;
  }
  return nullptr;
}
}  // namespace

Camera* Camera::main(const Engine& engine) {
  GameObject* object =
      engine.findActiveWithTag("MainCamera", [](const GameObject& o) { return enabledCamera(o) != nullptr; });
  return object ? enabledCamera(*object) : nullptr;
}

}  // namespace iw
