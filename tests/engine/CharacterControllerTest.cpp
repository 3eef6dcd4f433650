#include <gmock/gmock.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterController.h"

namespace iw::test {
namespace {

// Level ground with its top at y = 0 and a walker standing on it at the origin: a capsule 1.8 m
// tall and 0.4 m across, stepping up to 0.3 m, walking on slopes up to 45 degrees.
class CharacterControllerTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    block("Ground", {0, -0.5f, 0}, {60, 1, 60});
  }
  BoxCollider& block(const std::string& name, Vector3 at, Vector3 size, Vector3 turn = {0, 0, 0}) {
    auto& box = place<BoxCollider>(name, at);
    box.size = size;
    box.transform().setLocalRotation(math::euler(turn));
    return box;
  }
  CharacterController& walker(const std::string& name, Vector3 at) {
    GameObject& object = engine.createObject(name);
    object.transform().setLocalPosition(at);
    auto& controller = object.addComponent<CharacterController>();
    controller.radius = 0.4f;
    controller.height = 1.8f;
    controller.center = {0, 0.9f, 0};
    return controller;
  }
  // Walks at `velocity` for `seconds`, checking after every frame that the capsule overlaps none
  // of `solid` by more than a millimetre.
  void walk(CharacterController& c, Vector3 velocity, double seconds, const std::vector<const Collider*>& solid = {}) {
    for (double t = 0; t < seconds; t += kFrame) {
      engine.tick(kFrame);
      c.simpleMove(velocity);
      Shape shape = c.worldShape();
      for (const Collider* other : solid) {
        ASSERT_GT(shape.separation(other->worldShape()).distance, -1e-3f)
            << other->gameObject().name() << " at t=" << t;
      }
    }
  }
};

TEST_F(CharacterControllerTest, AWallStopsTheWalkerAndItSlidesAlongIt) {
  auto& wall = block("Wall", {0, 1, 3}, {20, 2, 1});
  auto& c = walker("Walker", {0, 0, 0});
  walk(c, Vector3{1, 0, 1} * 3.0f, 2.0, {&wall});
  Vector3 at = c.transform().position();
  EXPECT_NEAR(at.z, 2.5f - 0.4f - c.skinWidth, 0.01f);  // against the wall's face
  EXPECT_GT(at.x, 5.0f);                                // and along it
  EXPECT_TRUE(c.collisionFlags() & CollidedSides);
  EXPECT_TRUE(c.isGrounded());
  EXPECT_NEAR(at.y, 0.0f, 0.03f);
}

struct StepCase {
  float height;
  bool climbs;
};

TEST_F(CharacterControllerTest, ItClimbsAStepBelowTheStepOffsetAndNotOneAbove) {
  for (StepCase c : {StepCase{0.15f, true}, StepCase{0.28f, true}, StepCase{0.35f, false}, StepCase{0.6f, false}}) {
    SCOPED_TRACE(c.height);
    auto& step = block("Step", {0, c.height / 2, 8}, {4, c.height, 12});
    auto& w = walker("Walker", {0, 0, 0});
    walk(w, {0, 0, 3}, 2.0, {&step});
    Vector3 at = w.transform().position();
    if (c.climbs) {
      EXPECT_NEAR(at.y, c.height, 0.03f);
      EXPECT_GT(at.z, 3.0f);
    } else {
      EXPECT_NEAR(at.y, 0.0f, 0.03f);
      EXPECT_LT(at.z, 2.0f - 0.4f);
    }
    EXPECT_TRUE(w.isGrounded());
    engine.destroy(step.gameObject());
    engine.destroy(w.gameObject());
    frames(1);
  }
}

TEST_F(CharacterControllerTest, ItWalksUpASlopeWithinTheLimitButNotASteeperOne) {
  // Ramps rising along +z from z = 2: a long thin box turned about x.
  for (float degrees : {25.0f, 60.0f}) {
    SCOPED_TRACE(degrees);
    Vector3 turn{degrees, 0, 0};
    if (math::rotate(math::euler(turn), math::kForward).y < 0.0f) turn.x = -degrees;
    Quaternion q = math::euler(turn);
    Vector3 along = math::rotate(q, math::kForward), up = math::rotate(q, math::kUp);
    // Its top face starts at ground level at z = 2.
    auto& ramp = block("Ramp", Vector3{0, 0, 2} + along * 10.0f - up * 0.5f, {6, 1, 20}, turn);
    auto& w = walker("Walker", {0, 0, 0});
    walk(w, {0, 0, 3}, 3.0, {&ramp});
    float height = w.transform().position().y;
    if (degrees < w.slopeLimit) {
      EXPECT_GT(height, 2.0f);
      EXPECT_TRUE(w.isGrounded());
    } else {
      EXPECT_LT(height, w.stepOffset);
    }
    engine.destroy(ramp.gameObject());
    engine.destroy(w.gameObject());
    frames(1);
  }
}

TEST_F(CharacterControllerTest, ItFallsUnderGravityAndLandsGrounded) {
  auto& c = walker("Walker", {0, 5, 0});
  engine.tick(kFrame);
  c.simpleMove({0, 0, 0});
  EXPECT_FALSE(c.isGrounded());
  EXPECT_LT(c.transform().position().y, 5.0f);
  walk(c, {0, 0, 0}, 2.0);
  EXPECT_TRUE(c.isGrounded());
  EXPECT_NEAR(c.transform().position().y, 0.0f, 0.03f);
  // Standing there, it stays.
  walk(c, {0, 0, 0}, 1.0);
  EXPECT_NEAR(c.transform().position().y, 0.0f, 0.03f);
}

TEST_F(CharacterControllerTest, TwoWalkersSlideAroundEachOtherWithoutOverlapAndOverlapsArePushedOut) {
  auto& a = walker("A", {0, 0, 0});
  auto& b = walker("B", {0.05f, 0, 6});
  for (double t = 0; t < 3.0; t += kFrame) {
    engine.tick(kFrame);
    a.simpleMove({0, 0, 3});
    b.simpleMove({0, 0, -3});
    Vector3 apart = b.transform().position() - a.transform().position();
    apart.y = 0;
    ASSERT_GT(glm::length(apart), 0.8f - 1e-3f) << "t=" << t;
  }

  // Placed inside a box, a walker is pushed out at its next move.
  auto& crate = block("Crate", {10, 0.5f, 0}, {1, 1, 1});
  auto& c = walker("C", {10.3f, 0, 0});
  walk(c, {0, 0, 0}, 0.2, {});
  EXPECT_GT(c.worldShape().separation(crate.worldShape()).distance, -1e-3f);
}

TEST_F(CharacterControllerTest, ItIgnoresTriggersAndItsOwnParts) {
  auto& zoneBox = block("Zone", {0, 1, 2}, {4, 2, 1});
  zoneBox.isTrigger = true;
  auto& c = walker("Walker", {0, 0, 0});
  auto& part = place<SphereCollider>("Head", {0, 1.7f, 0}, &c.transform());
  part.radius = 0.3f;
  walk(c, {0, 0, 3}, 1.5);
  EXPECT_GT(c.transform().position().z, 4.0f);
}

}  // namespace
}  // namespace iw::test
