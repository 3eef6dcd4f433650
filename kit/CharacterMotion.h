#pragma once
// How the kit's characters walk: through the physics' character controller on their object, which
// slides them along walls, cover and each other, climbs low steps and keeps them on the ground
// under gravity.
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"

namespace iw::kit {

// The character controller on `character`, or a new one of a person's size standing on the object's
// origin, for a character whose scene gave it none.
CharacterController& characterController(GameObject& character);
// The walking velocity (metres a second, level) that takes `from` towards the ground point under
// `to` at `speed`, slowing so as to stop on it within `deltaTime`.
Vector3 velocityTowards(Vector3 from, Vector3 to, float speed, float deltaTime);

}  // namespace iw::kit
