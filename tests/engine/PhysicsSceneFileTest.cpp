/*
 * Loads physics components from scene text and checks that their fields arrive and take effect.
 * Each test writes JSON to a temporary directory and loads it through the engine, then reads the
 * components back, queries the world or inspects the error thrown. Component types are registered
 * in SetUp, before a load has to look them up by name.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"
#include "SceneFiles.h"
#include "engine/scene/SceneError.h"

namespace iw::test {
namespace {

using ::testing::HasSubstr;

class PhysicsSceneFileTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    registerTestComponents();
  }
  void load(const std::string& text) { engine.loadSceneFile(writeFile(dir, "scene.json", text), {0, "Test"}); }
  TempDir dir;
};

TEST_F(PhysicsSceneFileTest, CollidersAndBodiesLoadWithTheirFields) {
  load(R"({"objects": [
      {"name": "Crate", "layer": 4, "position": [0, 0, 5], "components": [
        {"type": "BoxCollider", "fields": {"size": [2, 2, 2], "center": [0, 1, 0], "isTrigger": true}}]},
      {"name": "Ghost", "components": [{"type": "SphereCollider", "fields": {"radius": 2, "enabled": false, "is2D": true}}]},
      {"name": "Pill", "components": [
        {"type": "CapsuleCollider", "fields": {"radius": 0.25, "height": 3, "direction": 0}},
        {"type": "Rigidbody", "fields": {"velocity": [1, 0, 0], "angularVelocity": [0, 10, 0], "freezeRotation": true}}]}],
    "templates": [{"name": "Mine", "components": [{"type": "SphereCollider", "fields": {"enabled": false}}]}]})");

  auto* crate = engine.find("Crate")->getComponent<BoxCollider>();
  EXPECT_EQ(crate->size, Vector3(2, 2, 2));
  EXPECT_TRUE(crate->isTrigger);
  // The centre offset lifts the crate to y 0 to 2, so a ray at 1.5 hits only if `center` was
  // loaded; without it the box would end at y = 1. The query must name layer 4 and ask for
  // triggers, and the front face is at 5 - 1 = 4.
  auto hit = world().raycast({0, 1.5f, 0}, {0, 0, 1}, 10.0f, 1u << 4, true);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, crate);
  EXPECT_FLOAT_EQ(hit->distance, 4.0f);

  auto* ghost = engine.find("Ghost")->getComponent<SphereCollider>();
  EXPECT_FALSE(ghost->enabled());
  EXPECT_TRUE(ghost->is2D);
  EXPECT_EQ(ghost->radius, 2.0f);

  GameObject* pill = engine.find("Pill");
  auto* capsule = pill->getComponent<CapsuleCollider>();
  EXPECT_EQ(capsule->direction, CapsuleDirection::X);
  EXPECT_EQ(capsule->height, 3.0f);
  auto* body = pill->getComponent<Rigidbody>();
  EXPECT_EQ(body->velocity, Vector3(1, 0, 0));
  EXPECT_EQ(body->angularVelocity, Vector3(0, 10, 0));
  EXPECT_TRUE(body->freezeRotation);
  // The body comes after the capsule in the file, and the collider must still find it.
  EXPECT_EQ(capsule->attachedRigidbody(), body);

  GameObject& mine = engine.instantiate(*engine.findTemplate("Mine"));
  EXPECT_FALSE(mine.getComponent<SphereCollider>()->enabled());  // copies keep the flag
}

TEST_F(PhysicsSceneFileTest, ACapsuleAxisOutsideXYZIsRejected) {
  try {
    // Axes run from 0 to 2, so 3 is the first value past the end. A load that succeeds reaches
    // FAIL, and the error must name the object, component and field.
    load(R"({"objects": [{"name": "Pill", "components": [{"type": "CapsuleCollider", "fields": {"direction": 3}}]}]})");
    FAIL() << "loaded an axis of 3";
  } catch (const SceneError& error) {
    EXPECT_THAT(error.what(), HasSubstr("Pill: CapsuleCollider.direction: expected an axis: 0 (x), 1 (y) or 2 (z)"));
  }
}

}  // namespace
}  // namespace iw::test
