/*
 * Drives rigid bodies with sphere colliders against static boxes and checks where they end up. The
 * ball helper makes a body that has gravity and stops at static colliders; each test then changes
 * the one or two settings it is about and lets the fixture run frames or fixed steps. Positions
 * are those of the centre, so a resting ball sits one radius away from the surface.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"

namespace iw::test {
namespace {

// Level ground (top at y = 0) and a wall whose face towards the origin is at z = 4.
class SolidBodyTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    place<BoxCollider>("Ground", {0, -0.5f, 0}).size = {60, 1, 60};
  }
  Rigidbody& ball(Vector3 at, Vector3 velocity, float radius = 0.1f) {
    auto& sphere = place<SphereCollider>("Ball", at);
    sphere.radius = radius;
    auto& body = sphere.gameObject().addComponent<Rigidbody>();
    body.velocity = velocity;
    body.useGravity = body.collideWithStatic = true;
    return body;
  }
};

TEST_F(SolidBodyTest, AGrenadeThrownAtAWallBouncesBackAndComesToRest) {
  auto& wall = place<BoxCollider>("Wall", {0, 1.5f, 4.5f});
  wall.size = {10, 3, 1};
  Rigidbody& grenade = ball({0, 1.5f, 0}, {0, 2, 8});
  // Being a trigger must not keep the body from bouncing off static colliders.
  grenade.getComponent<SphereCollider>()->isTrigger = true;  // as a thrown grenade's is
  grenade.bounciness = 0.5f;
  grenade.friction = 0.4f;
  float furthest = 0.0f;
  for (int i = 0; i < 6 * 60; ++i) {
    frames(1);
    Vector3 at = grenade.transform().position();
    furthest = std::max(furthest, at.z);
    ASSERT_LT(at.z, 4.0f - 0.1f + 1e-3f);
    ASSERT_GT(at.y, 0.1f - 1e-3f);
  }
  Vector3 rest = grenade.transform().position();
  EXPECT_GT(furthest, 3.8f);           // it reached the wall
  EXPECT_LT(rest.z, furthest - 0.5f);  // and came back from it
  EXPECT_NEAR(rest.y, 0.1f, 0.01f);
  // Compared exactly: the body has to stop completely, or it would creep on during the 30 frames
  // below.
  EXPECT_EQ(grenade.velocity, Vector3(0.0f));
  frames(30);
  EXPECT_EQ(grenade.transform().position(), rest);
}

TEST_F(SolidBodyTest, AFastBodyStopsAtAThinWallAndReportsTheHit) {
  auto& wall = place<BoxCollider>("Wall", {0, 1, 20});
  wall.size = {4, 4, 0.05f};
  engine.setFixedDeltaTime(1.0f / 30.0f);
  Rigidbody& rocket = ball({0, 1, 0}, {0, 0, 300}, 0.25f);  // 10 m a step
  rocket.useGravity = false;
  steps(5);
  // Unhindered, five steps would carry it 50 m. It must stop with its surface on the near face, at
  // 20 - 0.025 - 0.25 = 19.725.
  EXPECT_NEAR(rocket.transform().position().z, 20.0f - 0.025f - 0.25f, 0.01f);
  EXPECT_THAT(journal(), ::testing::Contains("Wall.hit:Ball"));
  EXPECT_THAT(journal(), ::testing::Contains("Ball.hit:Wall"));
}

TEST_F(SolidBodyTest, ABodyFallsToTheGroundAndOneThatIsNotSolidFallsThrough) {
  Rigidbody& coin = ball({0, 3, 0}, {0, 0, 0}, 0.2f);
  Rigidbody& ghost = ball({5, 3, 0}, {0, 0, 0}, 0.2f);
  // The only setting that differs from the coin's, so it alone explains the different fall.
  ghost.collideWithStatic = false;
  runFor(2.0);
  EXPECT_NEAR(coin.transform().position().y, 0.2f, 0.01f);
  EXPECT_LT(ghost.transform().position().y, -5.0f);
}

}  // namespace
}  // namespace iw::test
