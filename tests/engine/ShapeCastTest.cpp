#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <random>

#include "PhysicsFixture.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;

// Thin boxes across the z axis: "near" (layer 0, its face towards the origin at z = 4.5), "middle"
// (layer 3, at 9.5) and a capsule "post" lying along x at z = 15 (layer 5, its surface at 14.5).
class ShapeCastTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    wall("near", 5.0f, 0);
    wall("middle", 10.0f, 3);
    auto& post = place<CapsuleCollider>("post", {0, 0, 15});
    post.radius = 0.5f;
    post.height = 6.0f;
    post.direction = CapsuleDirection::X;
    post.gameObject().layer = 5;
  }
  void wall(const std::string& name, float z, int layer) {
    auto& box = place<BoxCollider>(name, {0, 0, z});
    box.size = {2, 2, 1};
    box.gameObject().layer = layer;
  }
  static std::string nameOf(const std::optional<RaycastHit>& hit) { return hit ? hit->gameObject().name() : "nothing"; }
};

struct CastCase {
  Vector3 origin;
  std::uint32_t mask;
  float maxDistance;
  const char* hit;
  float distance;
  Vector3 normal;
};

TEST_F(ShapeCastTest, ASphereStopsWhereItsSurfaceFirstTouches) {
  const CastCase cases[] = {
      {{0, 0, 0}, PhysicsWorld::kAllLayers, PhysicsWorld::kUnlimited, "near", 4.0f, {0, 0, -1}},
      {{0, 0, 0}, ~1u, PhysicsWorld::kUnlimited, "middle", 9.0f, {0, 0, -1}},
      {{0, 0, 0}, 1u << 5, PhysicsWorld::kUnlimited, "post", 14.0f, {0, 0, -1}},
      {{0, 0, 0}, PhysicsWorld::kAllLayers, 3.9f, "nothing", 0, {}},
      // Past the box's edge by 0.4: the sphere meets the edge, 0.3 short of the face's plane.
      {{1.4f, 0, 0}, 1u, PhysicsWorld::kUnlimited, "near", 4.2f, {0.8f, 0, -0.6f}},
      {{1.6f, 0, 0}, 1u, PhysicsWorld::kUnlimited, "nothing", 0, {}},
  };
  for (const CastCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.origin.x << ", mask " << c.mask << ", max " << c.maxDistance);
    auto hit = world().sphereCast(c.origin, 0.5f, {0, 0, 3}, c.maxDistance, c.mask);
    ASSERT_EQ(nameOf(hit), c.hit);
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(glm::length(hit->normal - c.normal), 0.0f, 1e-3f);
    // The point lies on the collider's surface, a radius from the sphere's centre where it stopped.
    Vector3 centre = c.origin + Vector3{0, 0, hit->distance};
    EXPECT_NEAR(glm::length(hit->point - centre), 0.5f, 1e-3f);
  }
}

TEST_F(ShapeCastTest, CapsuleCastsSortEveryHitAndSkipWhatTheyStartInOrLeave) {
  std::vector<std::string> names;
  std::vector<float> distances;
  // A standing capsule from y = -0.5 to 0.5 between its end centres, radius 0.25.
  for (const RaycastHit& hit : world().capsuleCastAll({0, -0.5f, 0}, {0, 0.5f, 0}, 0.25f, {0, 0, 1})) {
    names.push_back(hit.gameObject().name());
    distances.push_back(std::round(hit.distance * 100.0f) / 100.0f);
  }
  EXPECT_THAT(names, ElementsAre("near", "middle", "post"));
  EXPECT_THAT(distances, ElementsAre(4.25f, 9.25f, 14.25f));

  // Starting inside "near", or touching it and moving away or along it: not hit.
  EXPECT_EQ(nameOf(world().capsuleCast({0, -0.5f, 5}, {0, 0.5f, 5}, 0.25f, {0, 0, 1})), "middle");
  EXPECT_EQ(nameOf(world().sphereCast({0, 0, 4.0f}, 0.5f, {0, 0, -1})), "nothing");
  EXPECT_EQ(nameOf(world().sphereCast({0, 0, 4.0f}, 0.5f, {1, 0, 0})), "nothing");
  // Touching and moving in: hit at once.
  auto touching = world().sphereCast({0, 0, 4.0f}, 0.5f, {0, 0, 1});
  ASSERT_EQ(nameOf(touching), "near");
  EXPECT_NEAR(touching->distance, 0.0f, 1e-3f);
  EXPECT_EQ(nameOf(world().sphereCast({0, 0, 0}, 0.5f, {0, 0, 0})), "nothing");
}

// Casts against single turned boxes and capsules, checked by stepping the shape in small moves and
// testing for overlap: the cast's distance must be where the overlap starts.
TEST_F(PhysicsTest, CastDistancesAgreeWithSteppedOverlapTests) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f), size(0.3f, 3.0f);
  for (int i = 0; i < 40; ++i) {
    GameObject& object = engine.createObject("target");
    object.transform().setLocalPosition({0, 0, 6});
    object.transform().setLocalRotation(math::euler({unit(random) * 180, unit(random) * 180, 0}));
    Collider* target;
    if (i % 2 == 0) {
      auto& box = object.addComponent<BoxCollider>();
      box.size = {size(random), size(random), size(random)};
      target = &box;
    } else {
      auto& capsule = object.addComponent<CapsuleCollider>();
      capsule.radius = size(random) * 0.3f;
      capsule.height = size(random) * 2.0f;
      target = &capsule;
    }
    Vector3 origin{unit(random) * 0.8f, unit(random) * 0.8f, 0};
    Vector3 a = origin + Vector3{0, -0.4f, 0}, b = origin + Vector3{0, 0.4f, 0};
    std::optional<RaycastHit> hit = world().capsuleCast(a, b, 0.3f, {0, 0, 1}, 12.0f);
    Shape shape = target->worldShape();
    float firstOverlap = -1.0f;
    for (float z = 0.0f; z < 12.0f; z += 0.002f) {
      Shape moving = Shape::capsule(origin + Vector3{0, 0, z}, {0, 1, 0}, 0.4f, 0.3f);
      if (moving.contact(shape)) {
        firstOverlap = z;
        break;
      }
    }
    SCOPED_TRACE(i);
    if (firstOverlap < 0.0f) {
      EXPECT_FALSE(hit);
    } else {
      ASSERT_TRUE(hit);
      EXPECT_NEAR(hit->distance, firstOverlap, 0.003f);
    }
    engine.destroy(object);
    frames(1);
  }
}

}  // namespace
}  // namespace iw::test
