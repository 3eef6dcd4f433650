#pragma once
// A fighter as the gameplay scenes build one, for tests: a root capsule with its damage component,
// a "Torso" capsule and a "Head" sphere below it, each a body part tagged "Flesh" (the head's hits
// count double).
#include <string>

#include "engine/Math.h"

namespace iw {
class Engine;
class GameObject;
}  // namespace iw

namespace iw::test {

// Made active at `position`, facing +z, on `side`, with hit points enough never to die unless given.
GameObject& makeFighterFigure(Engine& engine, const std::string& name, Vector3 position, int side,
                              float hitPoints = 1e9f);

}  // namespace iw::test
