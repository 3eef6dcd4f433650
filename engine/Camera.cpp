/*
 * Returns the first active, enabled Camera on objects tagged MainCamera, or null, so callers must
 * check.
 */
#include "engine/Camera.h"

#include "engine/Engine.h"

namespace iw {

Camera* Camera::main(const Engine& engine) {
  for (GameObject* object : engine.findAllWithTag("MainCamera")) {
    for (Camera* camera : object->getComponents<Camera>()) {
      if (camera->isActiveAndEnabled()) return camera;
    }
  }
  return nullptr;
}

}  // namespace iw
