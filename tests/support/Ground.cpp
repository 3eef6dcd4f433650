/*
 * Lays a static floor: the box is 1 m thick and centred at y = -0.5, so its top lies at -0.5 + 0.5
 * = 0.
 */
#include "support/Ground.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace iw::test {

BoxCollider& addGround(Engine& engine) {
  GameObject& ground = engine.createObject("Ground");
  ground.transform().setLocalPosition({0.0f, -0.5f, 0.0f});
  auto& box = ground.addComponent<BoxCollider>();
  box.size = {400.0f, 1.0f, 400.0f};
  return box;
}

}  // namespace iw::test
