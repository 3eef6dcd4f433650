/*
 * Checks ray and sphere queries against physics worlds whose answers can be worked out by hand or
 * by brute force. The fixture's SetUp builds three walls, and most tests then query the world with
 * no frame run, so a query itself has to pick up colliders that joined since the last one. Masks
 * are bit sets in which bit n stands for layer n. The last test runs physics steps over a random
 * scene instead and compares the world's answer with one computed from the colliders' own shapes.
 */
#include <gmock/gmock.h>

#include <optional>
#include <random>

#include "PhysicsFixture.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;

// Three thin boxes across the z axis, made out of order: "near" (layer 0, faces the origin at
// z = 4.5), "middle" (layer 3, at 9.5) and "far" (layer 5, at 19.5).
class PhysicsQueryTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    wall("far", 20.0f, 5);
    wall("near", 5.0f, 0).gameObject().setTag("Near");
    wall("middle", 10.0f, 3);
  }
  // A depth of 1 puts the front face at z - 0.5, so the wall at 5 is met at 4.5. Width and height
  // cover -1 to 1, and rays outside that pass the walls by.
  BoxCollider& wall(const std::string& name, float z, int layer) {
    auto& box = place<BoxCollider>(name, {0, 0, z});
    box.size = {2, 2, 1};
    box.gameObject().layer = layer;
    return box;
  }
  std::string nameOf(const std::optional<RaycastHit>& hit) { return hit ? hit->gameObject().name() : "nothing"; }
};

struct RayCase {
  std::uint32_t mask;
  float maxDistance;
  const char* hit;
  float distance;
};

TEST_F(PhysicsQueryTest, TheNearestHitHonoursTheLayerMaskAndMaxDistance) {
  // ~1u clears bit 0 and so skips "near", while 1u << 7 matches no wall. The limits bracket a
  // face: 4.4 falls short of 4.5, but exactly 4.5 still hits, so maxDistance is inclusive.
  const RayCase cases[] = {
      {PhysicsWorld::kAllLayers, PhysicsWorld::kUnlimited, "near", 4.5f},
      {~1u, PhysicsWorld::kUnlimited, "middle", 9.5f},
      {1u << 5, PhysicsWorld::kUnlimited, "far", 19.5f},
      {1u << 5, 19.0f, "nothing", 0},
      {PhysicsWorld::kAllLayers, 4.4f, "nothing", 0},
      {PhysicsWorld::kAllLayers, 4.5f, "near", 4.5f},
      {1u << 7, PhysicsWorld::kUnlimited, "nothing", 0},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask << ", max " << c.maxDistance);
    // The direction has length 2, yet distances are expected in world units: measured in multiples
    // of the direction, "near" would come back as 2.25 instead of 4.5.
    auto hit = world().raycast({0, 0.5f, 0}, {0, 0, 2}, c.maxDistance, c.mask);
    ASSERT_EQ(nameOf(hit), c.hit);
    if (!hit) continue;
    EXPECT_FLOAT_EQ(hit->distance, c.distance);
    EXPECT_EQ(hit->point, Vector3(0, 0.5f, c.distance));
    EXPECT_EQ(hit->normal, Vector3(0, 0, -1));
  }
  EXPECT_EQ(world().raycast({0, 0, 0}, {0, 0, 1})->tag(), "Near");
}

TEST_F(PhysicsQueryTest, RaysMissWhatIsBehindTheOriginAndWhatTheyStartIn) {
  EXPECT_EQ(nameOf(world().raycast({0, 0, 5}, {0, 0, 1})), "middle");  // starts inside "near"
  EXPECT_EQ(nameOf(world().raycast({0, 0, 25}, {0, 0, 1})), "nothing");
  EXPECT_EQ(nameOf(world().raycast({0, 0, 0}, {0, 0, -1})), "nothing");
  EXPECT_EQ(nameOf(world().raycast({0, 0, 15}, {0, 0, -1})), "middle");
  EXPECT_EQ(nameOf(world().raycast({0, 0, 0}, {0, 0, 0})), "nothing");
}

TEST_F(PhysicsQueryTest, TriggersAreSeenOnlyWhenAsked) {
  // The trigger fills z from 1.5 to 2.5, ahead of "near". Ignored, it lets the ray through to the
  // wall; with the last argument true it becomes the nearest hit.
  zone("zone", {0, 0, 2}, 0.5f);
  EXPECT_EQ(nameOf(world().raycast({0, 0, 0}, {0, 0, 1})), "near");
  EXPECT_EQ(nameOf(world().raycast({0, 0, 0}, {0, 0, 1}, 100.0f, PhysicsWorld::kAllLayers, true)), "zone");
  EXPECT_TRUE(world().overlapSphere({0, 0, 2}, 0.1f).empty());
  EXPECT_EQ(world().overlapSphere({0, 0, 2}, 0.1f, PhysicsWorld::kAllLayers, true).size(), 1u);
}

TEST_F(PhysicsQueryTest, RaycastAllSortsByDistanceAndOverlapSphereIsExact) {
  std::vector<std::string> names;
  std::vector<float> distances;
  for (const RaycastHit& hit : world().raycastAll({0, 0, 0}, {0, 0, 1})) {
    names.push_back(hit.gameObject().name());
    distances.push_back(hit.distance);
  }
  EXPECT_THAT(names, ElementsAre("near", "middle", "far"));
  EXPECT_THAT(distances, ElementsAre(4.5f, 9.5f, 19.5f));
  EXPECT_TRUE(world().raycastAll({0, 0, 0}, {0, 0, 1}, 9.0f, ~1u).empty());

  // A cube whose corner is 0.87 m from the probe's centre: inside the probe's bounds either way.
  auto& cube = place<BoxCollider>("cube", {50, 0, 0});
  cube.size = {2, 2, 2};
  // The nearest corner is (51, 1, 1), half a unit away on each axis, and sqrt(0.75) is about
  // 0.866. A radius of 0.85 misses it and 0.88 reaches it, so comparing bounding boxes alone would
  // fail here.
  EXPECT_TRUE(world().overlapSphere({51.5f, 1.5f, 1.5f}, 0.85f).empty());
  EXPECT_THAT(world().overlapSphere({51.5f, 1.5f, 1.5f}, 0.88f), ElementsAre(&cube));
  // The probe reaches from z = 4 to 20 and touches all three walls; the mask drops "near".
  EXPECT_THAT(world().overlapSphere({0, 0, 12}, 8.0f, (1u << 3) | (1u << 5)).size(), 2u);
}

TEST_F(PhysicsQueryTest, StaticCollidersAreReadAtTheirFirstQueryThenOnlyOnSync) {
  // Fields set right after addComponent count: the world reads joined colliders when next used.
  auto& late = place<BoxCollider>("late", {3, 0, 3});
  // Width 4 around x = 3 reaches to 5, so a ray at x = 4.5 clears the walls, which end at x = 1,
  // and meets this face at 3 - 0.1 = 2.9.
  late.size = {4, 4, 0.2f};
  EXPECT_EQ(nameOf(world().raycast({4.5f, 0, 0}, {0, 0, 1})), "late");

  // Without a body it is static: moving it in code is seen after syncTransforms.
  late.transform().setLocalPosition({3, 0, 6});
  late.gameObject().layer = 9;
  EXPECT_FLOAT_EQ(world().raycast({4.5f, 0, 0}, {0, 0, 1})->distance, 2.9f);
  world().syncTransforms();
  // The face is now at 6 - 0.1 = 5.9, and a mask of layer 9 alone finds it, so the sync reads the
  // layer as well as the position.
  EXPECT_FLOAT_EQ(world().raycast({4.5f, 0, 0}, {0, 0, 1}, 100.0f, 1u << 9)->distance, 5.9f);
}

// Rays through a churned scene (bodies moving, colliders leaving) against every collider's own
// shape one by one: the tree must never lose or keep a collider it should not.
TEST_F(PhysicsTest, RaysAgreeWithTestingEveryColliderThroughMovesAndLeaves) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> coordinate(-40.0f, 40.0f), unit(-1.0f, 1.0f), size(0.3f, 3.0f);
  std::vector<Collider*> colliders;
  for (int i = 0; i < 300; ++i) {
    Vector3 at{coordinate(random), coordinate(random) * 0.1f, coordinate(random)};
    std::string name = "c" + std::to_string(i);
    Collider* made;
    if (i % 3 == 0) {
      auto& box = place<BoxCollider>(name, at);
      box.size = {size(random), size(random), size(random)};
      box.transform().setLocalRotation(math::euler({unit(random) * 90, unit(random) * 180, 0}));
      made = &box;
    } else if (i % 3 == 1) {
      auto& sphere = place<SphereCollider>(name, at);
      sphere.radius = size(random) * 0.5f;
      made = &sphere;
    } else {
      auto& capsule = place<CapsuleCollider>(name, at);
      capsule.radius = size(random) * 0.3f;
      capsule.height = size(random) * 2;
      capsule.direction = static_cast<CapsuleDirection>(i / 3 % 3);
      made = &capsule;
    }
    // Shapes cycle by 3 and bodies by 4, so each shape gets some bodies: 0 is a box, 4 a sphere, 8
    // a capsule.
    if (i % 4 == 0) made->gameObject().addComponent<Rigidbody>().velocity = {unit(random) * 8, 0, unit(random) * 8};
    colliders.push_back(made);
  }
  steps(30);
  for (std::size_t i = 0; i < colliders.size(); i += 7) colliders[i]->gameObject().setActive(false);
  steps(30);

  for (int r = 0; r < 300; ++r) {
    Vector3 origin{coordinate(random), unit(random), coordinate(random)};
    Vector3 direction = glm::normalize(Vector3(unit(random), unit(random) * 0.2f, unit(random)));
    std::optional<float> nearest;
    for (Collider* c : colliders) {
      // The world must ignore deactivated objects, so the reference answer leaves them out too.
      if (!c->gameObject().activeInHierarchy()) continue;
      if (auto hit = c->worldShape().raycast(origin, direction, 30.0f); hit && (!nearest || hit->distance < *nearest)) {
        nearest = hit->distance;
      }
    }
    auto hit = world().raycast(origin, direction, 30.0f);
    // Presence is settled first and then only distances are compared, so two colliders equally far
    // away do not count as a disagreement.
    ASSERT_EQ(hit.has_value(), nearest.has_value()) << "ray " << r;
    if (hit) {
      EXPECT_NEAR(hit->distance, *nearest, 1e-4f) << "ray " << r;
    }
  }
}

}  // namespace
}  // namespace iw::test
