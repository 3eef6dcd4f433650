#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/world/Camera.h"
#include "kit/BodyPart.h"
#include "kit/CharacterDamage.h"
#include "kit/Explosive.h"
#include "kit/Uniform.h"
#include "render/WorldEffects.h"
#include "render/WorldScene.h"

namespace iw::test {
namespace {

// A player whose eye is the main camera, a wall in front of it and fighters of both sides.
class WorldSceneTest : public ::testing::Test {
 protected:
  WorldSceneTest() {
    GameObject& player = engine.createObject("Player");
    player.setTag("Player");
    player.addComponent<CapsuleCollider>();
    // The player's own head part sits round the eye.
    GameObject& head = engine.createObject("Head", &player.transform());
    head.transform().setLocalPosition({0, 1.6f, 0});
    head.addComponent<SphereCollider>().radius = 0.25f;
    GameObject& eye = engine.createObject("Eye", &player.transform());
    eye.setTag("MainCamera");
    eye.addComponent<Camera>();
    GameObject& wall = engine.createObject("Wall");
    wall.transform().setLocalPosition({0, 1, 10});
    wall.addComponent<BoxCollider>().size = {4, 2, 1};
  }

  GameObject& fighter(int side, Vector3 at) {
    GameObject& body = engine.createObject("Fighter");
    body.transform().setLocalPosition(at);
    body.addComponent<CapsuleCollider>();
    auto& damage = body.addComponent<kit::CharacterDamage>();
    damage.side = side;
    GameObject& head = engine.createObject("Head", &body.transform());
    head.addComponent<SphereCollider>().radius = 0.25f;
    head.addComponent<kit::BodyPart>().character = &damage;
    return body;
  }

  render::SceneView gather() {
    effects.update();
    auto view = render::gatherScene(engine, 16.0f / 9.0f, effects);
    EXPECT_TRUE(view);
    return view ? *view : render::SceneView{};
  }

  Engine engine;
  render::WorldEffects effects{engine};
};

// The solids drawn within `radius` of `at` across the floor.
std::vector<render::Solid> near(const std::vector<render::Solid>& solids, Vector3 at, float radius = 1.2f) {
  std::vector<render::Solid> found;
  for (const render::Solid& solid : solids) {
    const Vector3 centre(solid.model[3]);
    if (glm::distance(Vector2{centre.x, centre.z}, Vector2{at.x, at.z}) < radius) found.push_back(solid);
  }
  return found;
}

// Fighters are figures of many parts in their side's colour (a soldier's not a monster's); the
// player's own body and the fighters' colliders are not drawn; the wall is, as a wall.
TEST_F(WorldSceneTest, TheWorldIsDrawnWithoutThePlayersOwnBodyAndFightersAsFigures) {
  fighter(1, {-3, 0, 8});
  fighter(2, {3, 0, 8});
  auto& hide = fighter(2, {0, 0, 20}).addComponent<kit::Uniform>();
  hide.color = {0.8f, 0.2f, 0.15f, 1};
  hide.monster = true;
  const render::SceneView view = gather();
  EXPECT_TRUE(near(view.solids, {0, 0, 0}).empty()) << "the player's own body is drawn";
  const auto walls = near(view.solids, {0, 0, 10}, 0.5f);
  ASSERT_EQ(walls.size(), 1u);
  EXPECT_EQ(walls[0].surface, render::Solid::Surface::Wall);
  auto count = [](const std::vector<render::Solid>& parts, auto&& test) {
    return std::count_if(parts.begin(), parts.end(), test);
  };
  const auto mate = near(view.solids, {-3, 0, 8}), enemy = near(view.solids, {3, 0, 8});
  const auto monster = near(view.solids, {0, 0, 20});
  ASSERT_GE(mate.size(), 10u) << "a soldier has head, helmet, torso, arms, legs and a gun";
  EXPECT_GE(count(mate, [](const auto& s) { return s.color.b > s.color.r + 0.2f; }), 4) << "the player's side is blue";
  EXPECT_GE(count(enemy, [](const auto& s) { return s.color.r > s.color.b + 0.2f; }), 4) << "the other side is red";
  EXPECT_EQ(count(mate, [](const auto& s) { return s.glow == 1.0f; }), 0);
  EXPECT_EQ(count(monster, [](const auto& s) { return s.glow == 1.0f; }), 2) << "a monster's eyes glow";
  EXPECT_NE(monster.size(), enemy.size()) << "a monster is built unlike a soldier";
  // Each stands on a shadow.
  EXPECT_EQ(near(view.translucent, {-3, 0, 8}).size(), 1u);
  // The wall straight ahead lands in the middle of the screen.
  const auto wall = view.project({0, 1.6f, 10}, {1280, 720});
  ASSERT_TRUE(wall);
  EXPECT_NEAR(wall->x, 640.0f, 1.0f);
  EXPECT_FALSE(view.project({0, 1, -10}, {1280, 720})) << "behind the eye";
}

// Pickups and the flag are drawn by their shape, not as their trigger; a trigger that is only a
// place is not drawn; an active object tagged "Marker" stands as a beacon and is listed as an
// objective, and hidden it is neither.
TEST_F(WorldSceneTest, PickupsTheFlagAndMarkersAreDrawnByShapeAndTriggersNot) {
  auto trigger = [this](const std::string& name, const std::string& tag, Vector3 at, GameObject* parent = nullptr) {
    GameObject& object = engine.createObject(name, parent ? &parent->transform() : nullptr);
    object.setTag(tag);
    object.transform().setLocalPosition(at);
    auto& box = object.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {1.5f, 2, 1.5f};
    return &object;
  };
  trigger("Health", "pickuphealthkit", {-4, 0, 6});
  trigger("Coins", "pickupcoins", {4, 0, 6});
  trigger("Flag", "Flag", {0, 0, 14});
  GameObject* checkpoint = trigger("Checkpoint", "Untagged", {8, 0, 16});
  GameObject* marker = trigger("Marker", "Marker", {0, 0, 0}, checkpoint);
  render::SceneView view = gather();
  for (Vector3 at : {Vector3{-4, 0, 6}, Vector3{4, 0, 6}, Vector3{0, 0, 14}}) {
    EXPECT_GE(near(view.solids, at).size(), 2u) << at.x << ", " << at.z;
  }
  EXPECT_EQ(near(view.solids, {8, 0, 16}).size(), 0u);
  ASSERT_EQ(view.markers.size(), 1u);
  EXPECT_EQ(view.markers[0], (Vector3{8, 0, 16}));
  const auto beacon = near(view.translucent, {8, 0, 16});
  ASSERT_FALSE(beacon.empty());
  EXPECT_GT(Vector3(beacon[0].model[1]).y, 10.0f) << "a tall shaft";
  marker->setActive(false);
  view = gather();
  EXPECT_TRUE(view.markers.empty());
  EXPECT_TRUE(near(view.translucent, {8, 0, 16}).empty());
}

TEST_F(WorldSceneTest, ASceneWithoutACameraHasNoWorldView) {
  engine.findWithTag("MainCamera")->setActive(false);
  EXPECT_FALSE(render::gatherScene(engine, 1.0f, effects));
}

TEST_F(WorldSceneTest, AnExplosiveThatIsGoneLeavesABlastWhereItWas) {
  GameObject& grenade = engine.createObject("Grenade");
  grenade.transform().setLocalPosition({2, 0, 6});
  grenade.addComponent<kit::Explosive>().radius = 5.0f;
  EXPECT_TRUE(gather().translucent.empty());
  grenade.transform().setLocalPosition({2, 0, 7});
  gather();
  engine.destroy(grenade);
  engine.tick(1.0 / 60.0);
  const render::SceneView view = gather();
  ASSERT_EQ(view.translucent.size(), 1u);
  EXPECT_EQ(Vector3(view.translucent[0].model[3]), (Vector3{2, 0, 7}));
  EXPECT_EQ(view.translucent[0].glow, 1.0f);
  engine.tick(1.0);  // the blast fades
  EXPECT_TRUE(gather().translucent.empty());
}

}  // namespace
}  // namespace iw::test
