#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "kit/FighterRegistry.h"
#include "support/FighterFigure.h"

namespace iw::kit {
namespace {

// A search near a point finds every live fighter within its radius on the ground, in the table's
// order, wherever the point lies against the grid's squares (on their edges, far out, below zero).
TEST(FighterRegistryTest, ASearchNearAPointFindsEveryFighterWithinItInTableOrder) {
  Engine engine;
  auto& registry = engine.createObject("Registry").addComponent<FighterRegistry>();
  std::mt19937 random(11);
  std::uniform_real_distribution<float> across(-30.0f, 30.0f);
  for (int i = 0; i < 120; ++i) {
    GameObject& figure = test::makeFighterFigure(engine, "f", {across(random), across(random) * 0.1f, across(random)},
                                                 i % 2 + 1, 100.0f);
    registry.join(*figure.getComponent<CharacterDamage>());
  }
  const std::vector<FighterRegistry::Place>& places = registry.places();
  const Vector3 points[] = {{0, 0, 0}, {4, 0, -8}, {-3.99f, 5, 12.01f}, {29, 0, -29}, {1e6f, 0, 0}};
  for (Vector3 at : points) {
    for (float radius : {1.2f, 4.0f, 9.5f}) {
      std::vector<const CharacterDamage*> expected, found;
      for (const FighterRegistry::Place& place : places) {
        if (std::hypot(place.position.x - at.x, place.position.z - at.z) < radius) expected.push_back(place.fighter);
      }
      registry.forEachNear(at, radius, [&](const FighterRegistry::Place& place) {
        if (std::hypot(place.position.x - at.x, place.position.z - at.z) < radius) found.push_back(place.fighter);
      });
      EXPECT_EQ(found, expected) << at.x << "," << at.z << " within " << radius;
    }
  }
}

}  // namespace
}  // namespace iw::kit
