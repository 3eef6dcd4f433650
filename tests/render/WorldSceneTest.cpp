#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "kit/BodyPart.h"
#include "kit/CharacterDamage.h"
#include "kit/Explosive.h"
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

TEST_F(WorldSceneTest, TheWorldIsDrawnWithoutThePlayersOwnBodyAndFightersAsTheirParts) {
  fighter(1, {-3, 0, 8});
  fighter(2, {3, 0, 8});
  const render::SceneView view = gather();
  // The wall and the two heads; neither the player's capsule and head nor the fighters' own bodies.
  ASSERT_EQ(view.solids.size(), 3u);
  EXPECT_EQ(view.solids[0].kind, render::Solid::Kind::Box);
  const Color mate = view.solids[1].color, enemy = view.solids[2].color;
  EXPECT_GT(mate.b, mate.r) << "the player's side is blue";
  EXPECT_GT(enemy.r, enemy.b) << "the other side is red";
  // The wall straight ahead lands in the middle of the screen.
  const auto wall = view.project({0, 1.6f, 10}, {1280, 720});
  ASSERT_TRUE(wall);
  EXPECT_NEAR(wall->x, 640.0f, 1.0f);
  EXPECT_FALSE(view.project({0, 1, -10}, {1280, 720})) << "behind the eye";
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
