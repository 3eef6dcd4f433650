#include "engine/world/Camera.h"

#include "engine/core/Engine.h"

namespace iw {

namespace {
Camera* enabledCamera(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (auto* camera = dynamic_cast<Camera*>(component.get()); camera && camera->isActiveAndEnabled()) return camera;
  }
  return nullptr;
}
}  // namespace

Camera* Camera::main(const Engine& engine) {
  GameObject* object =
      engine.findActive([](const GameObject& o) { return o.compareTag("MainCamera") && enabledCamera(o); });
  return object ? enabledCamera(*object) : nullptr;
}

}  // namespace iw
