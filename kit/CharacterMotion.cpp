/*
 * Finds or builds the controller a kit character walks with, and works out a level velocity that
 * does not overshoot its goal.
 */
#include "kit/CharacterMotion.h"

#include <algorithm>

namespace iw::kit {

CharacterController& characterController(GameObject& character) {
  if (auto* controller = character.getComponent<CharacterController>()) return *controller;
  auto& controller = character.addComponent<CharacterController>();
  controller.radius = 0.4f;
  controller.height = 1.8f;
  controller.center = {0.0f, 0.9f, 0.0f};
  return controller;
}

Vector3 velocityTowards(Vector3 from, Vector3 to, float speed, float deltaTime) {
  Vector3 level{to.x - from.x, 0.0f, to.z - from.z};
  float distance = glm::length(level);
  if (distance <= 0.0f || deltaTime <= 0.0f) return Vector3{0.0f};
  // With 0.1 m left and a 0.02 s frame the cap is 5 m/s.
  return level / distance * std::min(speed, distance / deltaTime);
}

}  // namespace iw::kit
