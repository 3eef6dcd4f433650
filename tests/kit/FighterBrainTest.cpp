/*
 * Lets fighters act on their orders over long stretches of simulated time and checks where they
 * end up, whom they target and who is hurt. The fixture provides the ground, a registry and a
 * player at the origin, and ties each fighter it makes to that registry and player. A test then
 * gives an order, runs frames and reads back positions, targets and hit points.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"
#include "engine/physics/CharacterController.h"
#include "kit/FighterBrain.h"
#include "kit/MatchReports.h"
#include "kit/PlayerCharacter.h"
#include "support/Frames.h"
#include "support/Ground.h"

namespace iw::kit {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class FighterBrainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::addGround(engine);
    registry = &engine.createObject("Registry").addComponent<FighterRegistry>();
    GameObject& p = engine.createObject("Player");
    p.transform().setLocalPosition({0, 0, 0});
    auto& body = p.addComponent<CharacterController>();
    body.height = 2.0f;
    // Half the height, so the bottom of the body is at the object's own position.
    body.center = {0, 1, 0};
    player = &p.addComponent<PlayerCharacter>();
  }
  // A fighter at `at` facing `heading` degrees round from +z.
  FighterBrain& fighter(const std::string& name, Vector3 at, int side, FighterOrder order, float heading = 0.0f) {
    GameObject& object = engine.createObject(name);
    // Kept inactive until the order, registry, player and hunt target are set, so that the brain
    // does not start without them.
    object.setActive(false);
    object.transform().setLocalPosition(at);
    object.transform().setLocalRotation(math::euler({0.0f, heading, 0.0f}));
    auto& body = object.addComponent<CharacterController>();
    body.height = 2.0f;
    body.center = {0, 1, 0};
    object.addComponent<CharacterDamage>().side = side;
    object.addComponent<FighterSenses>();
    auto& brain = object.addComponent<FighterBrain>();
    brain.order = order;
    brain.registry = Handle<FighterRegistry>(registry);
    brain.player = Handle<PlayerCharacter>(player);
    brain.huntTarget = Handle<GameObject>(&player->gameObject());
    object.setActive(true);
    return brain;
  }
  void run(double seconds) { test::runFor(engine, seconds); }
  float distanceToPlayer(const FighterBrain& brain) const {
    return glm::length(brain.transform().position() - player->transform().position());
  }

  // A fixed seed, so that what the engine draws at random from it repeats from run to run.
  Engine engine{test::seededConfig(11)};
  FighterRegistry* registry = nullptr;
  PlayerCharacter* player = nullptr;
};

TEST_F(FighterBrainTest, AHunterClosesInAndWoundsThePlayer) {
  FighterBrain& hunter = fighter("hunter", {0, 0, 60}, 2, FighterOrder::Hunt);
  // Covering 40 of the 60 m leaves 20 and takes about 13.3 s, so 14 s gives a little to spare.
  run(14.0);  // 40 m at 3 m/s brings it into range
  EXPECT_LE(distanceToPlayer(hunter), hunter.attackRange + 0.1f);
  run(10.0);
  EXPECT_LT(player->hitPoints, 100.0f);
  EXPECT_EQ(hunter.currentTarget(), &player->gameObject());
}

TEST_F(FighterBrainTest, AGuardStaysAndAPatrollerWalksItsRoute) {
  FighterBrain& guard = fighter("guard", {0, 0, 80}, 2, FighterOrder::StandWatch);
  GameObject& route = engine.createObject("Route");
  auto& group = route.addComponent<WaypointGroup>();
  // The route's points are the children of the group's object. The patroller starts on A, and B
  // lies 10 m further along +x.
  engine.createObject("A", &route.transform()).transform().setLocalPosition({50, 0, 50});
  engine.createObject("B", &route.transform()).transform().setLocalPosition({60, 0, 50});
  FighterBrain& patroller = fighter("patroller", {50, 0, 50}, 2, FighterOrder::Patrol);
  patroller.route = Handle<WaypointGroup>(&group);
  patroller.getComponent<FighterSenses>()->sightRange = 5.0f;  // the player stays out of sight
  float farthest = 0.0f;
  // Sampled every frame, because the final position alone cannot show that B was reached before
  // the turn. 600 frames are 10 s.
  for (int i = 0; i < 600; ++i) {
    engine.tick(kFrame);
    farthest = std::max(farthest, patroller.transform().position().x);
  }
  // Compared exactly: a guard must not drift at all.
  EXPECT_EQ(guard.transform().position(), Vector3(0, 0, 80));
  EXPECT_NEAR(farthest, 60.0f, 0.2f);
  EXPECT_LT(patroller.transform().position().x, 60.0f);  // and on back towards the first point
}

TEST_F(FighterBrainTest, SidesFightEachOtherAndNobodyShootsOnceTheMatchIsOver) {
  // Face to face: a fighter sees only inside its view cone.
  FighterBrain& mate = fighter("mate", {-10, 0, 20}, 1, FighterOrder::StandWatch, 90.0f);
  // Headings of 90 and -90 degrees point along +x and -x, so the two look at each other across 20
  // m.
  FighterBrain& enemy = fighter("enemy", {10, 0, 20}, 2, FighterOrder::StandWatch, -90.0f);
  enemy.getComponent<FighterSenses>()->player.reset();  // only the two fighters
  run(1.0);                                             // a look and the reaction time
  EXPECT_EQ(mate.currentTarget(), &enemy.gameObject());
  EXPECT_EQ(enemy.currentTarget(), &mate.gameObject());
  run(60.0);
  auto* mateDamage = mate.getComponent<CharacterDamage>();
  auto* enemyDamage = enemy.getComponent<CharacterDamage>();
  // Either may win the duel; the test only asks that it ends with a death.
  EXPECT_TRUE(mateDamage->dead() || enemyDamage->dead());

  // The hook belongs to the engine's reports and not to one fighter, so it also covers whoever
  // survived the duel.
  MatchReports::of(engine).fightersMayShoot = [] { return false; };
  // Placed 5 m from the player and turned to face it, so lack of range or view cannot be why the
  // player stays unhurt. Taking a target goes on as before; only the shooting stops.
  FighterBrain& late = fighter("late", {0, 0, 5}, 2, FighterOrder::StandWatch, 180.0f);
  float before = player->hitPoints;
  run(5.0);
  EXPECT_EQ(player->hitPoints, before);
  EXPECT_EQ(late.currentTarget(), &player->gameObject());
}

}  // namespace
}  // namespace iw::kit
