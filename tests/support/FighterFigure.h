#pragma once
// A fighter as the gameplay scenes build one, for tests: a root capsule with its damage component,
// a "Torso" capsule and a "Head" sphere below it, each a body part tagged "Flesh" (the head's hits
// count double).
#include <string>

#include "engine/core/Math.h"

namespace iw {
class Engine;
class GameObject;
}  // namespace iw

namespace iw::test {

// Made active at `position`, facing +z, on `side`, with hit points enough never to die unless given.
GameObject& makeFighterFigure(Engine& engine, const std::string& name, Vector3 position, int side,
                              float hitPoints = 1e9f);

// What sight tests put between figures: a box wall of `size` centred at `centre`.
void makeWall(Engine& engine, Vector3 centre, Vector3 size);
// Moves `object` to `position` and lets the physics world know at once.
void moveFigure(Engine& engine, GameObject& object, Vector3 position);

}  // namespace iw::test
