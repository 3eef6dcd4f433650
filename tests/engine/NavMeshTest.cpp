#include <gmock/gmock.h>

#include "PhysicsFixture.h"
#include "SceneFiles.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/SceneError.h"

namespace iw::test {
namespace {

// A floor 40 m across (its top at y = 0) with a cover block 8 m wide and 1 m deep across the way
// from (0, 0, -6) to (0, 0, 6).
class NavMeshTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    block("Floor", {0, -0.5f, 0}, {40, 1, 40});
    cover = &block("Cover", {0, 1.25f, 0}, {8, 2.5f, 1});
  }
  BoxCollider& block(const std::string& name, Vector3 at, Vector3 size) {
    auto& box = place<BoxCollider>(name, at);
    box.size = size;
    return box;
  }
  // Whether any point of the walk comes within `clearance` of the cover's footprint.
  bool touchesCover(const std::vector<Vector3>& corners, float clearance) const {
    Shape footprint = cover->worldShape();
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
      for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        Vector3 p = glm::mix(corners[i], corners[i + 1], t);
        if (Shape::capsule({p.x, 1.0f, p.z}, {0, 1, 0}, 0.5f, clearance).contact(footprint)) return true;
      }
    }
    return false;
  }
  NavMesh& mesh() { return NavMesh::of(engine); }
  BoxCollider* cover = nullptr;
};

TEST_F(NavMeshTest, APathGoesAroundTheCoverBlockKeepingTheAgentsRadiusClear) {
  std::vector<Vector3> corners;
  ASSERT_TRUE(mesh().findPath({0, 0, -6}, {0, 0, 6}, corners));
  ASSERT_GE(corners.size(), 3u);  // it turns at least once
  EXPECT_NEAR(glm::length(corners.front() - Vector3(0, 0, -6)), 0.0f, 0.3f);
  EXPECT_NEAR(glm::length(corners.back() - Vector3(0, 0, 6)), 0.0f, 0.3f);
  EXPECT_FALSE(touchesCover(corners, 0.1f));
  float length = 0.0f;
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) length += glm::length(corners[i + 1] - corners[i]);
  EXPECT_LT(length, 2.0f * std::hypot(5.5f, 6.0f));  // round an end, within a metre and a half of it
}

TEST_F(NavMeshTest, PointsOnTheFloorAreOnTheMeshAndPointsInCoverOrOutsideAreNot) {
  EXPECT_TRUE(mesh().onMesh({5, 0, 5}));
  EXPECT_TRUE(mesh().onMesh({-15, 0.05f, 12}));
  EXPECT_FALSE(mesh().onMesh({0, 0, 0}));   // inside the cover
  EXPECT_FALSE(mesh().onMesh({30, 0, 0}));  // beyond the floor
  EXPECT_FALSE(mesh().onMesh({5, 3, 5}));   // in the air
  EXPECT_GT(mesh().polygonCount(), 0);
}

TEST_F(NavMeshTest, TheMeshFollowsLevelChangesAndAWalledInPointHasNoPath) {
  std::vector<Vector3> corners;
  ASSERT_TRUE(mesh().findPath({-15, 0, 15}, {15, 0, 15}, corners));
  EXPECT_EQ(corners.size(), 2u);  // straight across
  // A wall from the floor's edge along x = -5 and a ring around (15, 15) change the way.
  block("Wall", {-5, 1.5f, 12.5f}, {1, 3, 15});
  block("RingA", {15, 1.5f, 12}, {6, 3, 0.6f});
  block("RingB", {15, 1.5f, 18}, {6, 3, 0.6f});
  block("RingC", {12, 1.5f, 15}, {0.6f, 3, 6});
  block("RingD", {18, 1.5f, 15}, {0.6f, 3, 6});
  EXPECT_FALSE(mesh().findPath({-15, 0, 15}, {15, 0, 15}, corners));
  EXPECT_TRUE(corners.empty());
  ASSERT_TRUE(mesh().findPath({-15, 0, 15}, {5, 0, 15}, corners));
  EXPECT_GE(corners.size(), 3u);
  // Characters and triggers are no level geometry: adding one keeps the mesh.
  std::vector<unsigned char> before = mesh().tileData();
  zone("Zone", {0, 1, -12}, 3.0f);
  EXPECT_EQ(mesh().tileData(), before);
}

TEST_F(NavMeshTest, BakedTileDataLoadsIntoAnotherMeshAndAnswersAlike) {
  std::vector<unsigned char> baked = mesh().tileData();
  ASSERT_FALSE(baked.empty());
  NavMesh copy(world());
  ASSERT_TRUE(copy.load(baked));
  std::vector<Vector3> a, b;
  ASSERT_TRUE(mesh().findPath({0, 0, -6}, {0, 0, 6}, a));
  ASSERT_TRUE(copy.findPath({0, 0, -6}, {0, 0, 6}, b));
  EXPECT_EQ(a, b);
  EXPECT_FALSE(copy.load({1, 2, 3}));
}

// A scene's start points stand on the mesh of its floor: one off it (past the floor's edge, or inside
// the cover) makes the load fail with the scene's and each such object's name; the others are fine.
TEST(MeshPointCheck, AStartPointOffTheMeshIsALoadErrorNamingTheSceneAndTheObject) {
  registerEngineComponents(ComponentRegistry::global());
  TempDir dir;
  auto scene = [&dir](const std::string& name, const std::string& points) {
    writeFile(dir, name,
              R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "fields": {"size": [40, 1, 40]}}]},
        {"name": "Cover", "position": [0, 1.25, 0], "components": [{"type": "BoxCollider", "fields": {"size": [8, 2.5, 1]}}]},
        {"name": "Spawns", "children": [)" +
                  points + "]}]}");
    return dir.path() / name;
  };
  const std::string good = R"({"name": "Near", "position": [5, 0, 5], "components": [{"type": "MeshPoint"}]})";
  Engine engine;
  engine.loadSceneFile(scene("good.json", good), {3, "Good"});
  EXPECT_EQ(engine.activeScene().name, "Good");

  const std::string bad =
      good + R"(, {"name": "Outside", "position": [60, 0, 0], "components": [{"type": "MeshPoint"}]},
      {"name": "InCover", "position": [0, 0, 0], "components": [{"type": "MeshPoint"}]},
      {"name": "Idle", "active": false, "position": [60, 0, 60], "components": [{"type": "MeshPoint"}]})";
  try {
    engine.loadSceneFile(scene("bad.json", bad), {4, "Bad"});
    FAIL() << "the load passed";
  } catch (const SceneError& error) {
    const std::string message = error.what();
    EXPECT_THAT(message, ::testing::HasSubstr("scene \"Bad\""));
    EXPECT_THAT(message, ::testing::HasSubstr("\"Spawns/Outside\" at (60.00, 0.00, 0.00)"));
    EXPECT_THAT(message, ::testing::HasSubstr("\"Spawns/InCover\""));
    EXPECT_THAT(message, ::testing::Not(::testing::HasSubstr("Near")));
    EXPECT_THAT(message, ::testing::Not(::testing::HasSubstr("Idle")));  // an inactive point is not a start
  }
}

}  // namespace
}  // namespace iw::test
