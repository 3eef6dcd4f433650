// A fighter's brain on its senses: what it engages, how it turns to a shot, takes cover and comes
// out, and how its shots scatter with range.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "kit/FighterBrain.h"
#include "kit/ShotRay.h"
#include "support/FighterFigure.h"
#include "support/Frames.h"
#include "support/Ground.h"

namespace iw::kit {
namespace {

// A guard of side 2 at the origin facing +z on open ground, and the registry of the fighters.
class FighterCombatTest : public ::testing::Test {
 protected:
  // The guard is assembled while inactive, so its senses have the registry and its brain has the
  // order before either starts to work.
  void SetUp() override {
    test::addGround(engine);
    registry = &engine.createObject("Registry").addComponent<FighterRegistry>();
    GameObject& object = engine.createObject("Guard");
    object.setActive(false);
    auto& body = object.addComponent<CharacterController>();
    body.radius = 0.35f;
    body.height = 1.5f;
    body.center = {0, 0.75f, 0};
    guardDamage = &object.addComponent<CharacterDamage>();
    guardDamage->side = 2;
    // So many that the damage dealt to it in these tests comes nowhere near killing it.
    guardDamage->hitPoints = 1e9f;
    senses = &object.addComponent<FighterSenses>();
    senses->registry = Handle<FighterRegistry>(registry);
    brain = &object.addComponent<FighterBrain>();
    brain->order = FighterOrder::StandWatch;
    object.setActive(true);
  }
  GameObject& enemyAt(Vector3 position) {
    GameObject& enemy = test::makeFighterFigure(engine, "Enemy", position, 1);
    // The guard's senses learn of fighters through the registry, so an enemy that has not joined
    // would go unnoticed even in plain view.
    registry->join(*enemy.getComponent<CharacterDamage>());
    return enemy;
  }
  GameObject& cover(Vector3 centre, Vector3 size) {
    GameObject& block = engine.createObject("Cover");
    block.setTag(FighterBrain::kCoverTag);
    block.transform().setLocalPosition(centre);
    auto& box = block.addComponent<BoxCollider>();
    box.size = size;
    // Raised by half its height, so that the given centre is the middle of the base: a block 2.5
    // high reaches from 0 to 2.5 above it.
    box.center = {0, size.y / 2, 0};
    return block;
  }
  // Whether a chest-high line from `from` to the guard is blocked by something other than the guard.
  bool hiddenFrom(Vector3 from) {
    Vector3 a = from + Vector3{0, 1.2f, 0}, b = brain->transform().position() + Vector3{0, 1.2f, 0};
    // The ray is no longer than the gap between the two points, so nothing beyond the guard can
    // count as hiding it. At 1.2 it is below the top of the 1.5 high body and meets the guard
    // itself when the way is clear. No hit at all also counts as not hidden.
    std::optional<RaycastHit> hit = PhysicsWorld::of(engine).raycast(a, b - a, glm::length(b - a));
    return hit && !hit->gameObject().transform().isChildOf(brain->transform());
  }
  Vector3 heading() const { return brain->transform().forward(); }
  void run(double seconds) { test::runFor(engine, seconds); }

  // The scatter of the shots is random; a fixed seed keeps the hit counts the same from run to
  // run.
  Engine engine{test::seededConfig(5)};
  FighterRegistry* registry = nullptr;
  CharacterDamage* guardDamage = nullptr;
  FighterSenses* senses = nullptr;
  FighterBrain* brain = nullptr;
};

TEST_F(FighterCombatTest, EngagesOnlyAnEnemyInItsViewAndLineOfSight) {
  struct Case {
    const char* what;
    Vector3 enemy;
    bool wall;
    bool engaged;
  };
  // One guard serves for every case, so each must leave it as it was found. The enemy beside it,
  // at (15, 1), is about 86 degrees off the +z heading.
  for (const Case& c : {Case{"in front", {0, 0, 15}, false, true}, Case{"behind", {0, 0, -15}, false, false},
                        Case{"beside, outside the cone", {15, 0, 1}, false, false},
                        Case{"in front behind a wall", {0, 0, 15}, true, false},
                        Case{"in front beyond sight", {0, 0, 60}, false, false}}) {
    SCOPED_TRACE(c.what);
    GameObject& enemy = enemyAt(c.enemy);
    // The wall crosses the line to the enemy about halfway and is 6 wide and 3 high, enough to
    // cover a figure standing straight behind it.
    GameObject* wall = c.wall ? &cover({0, 0, 7}, {6, 3, 0.5f}) : nullptr;
    run(1.5);
    EXPECT_EQ(brain->currentTarget() == &enemy, c.engaged);
    // This works both ways: an engaged enemy must have been hit at least once by now, and any
    // other not at all.
    EXPECT_EQ(enemy.getComponent<CharacterDamage>()->hitCount() == 0, !c.engaged) << "shots only at what it engages";
    EXPECT_GT(heading().z, 0.99f) << "nothing made it turn";
    engine.destroy(enemy);
    if (wall) engine.destroy(*wall);
    // Gives the guard time without the enemy and the wall before the next case begins.
    run(0.5);
  }
}

TEST_F(FighterCombatTest, HearsAShotBehindItTurnsAndEngagesTheShooter) {
  GameObject& shooter = enemyAt({4, 0, -18});
  run(1.0);
  ASSERT_EQ(brain->currentTarget(), nullptr);
  ShotRay shot;
  shot.origin = shooter.transform().position() + Vector3{0, 1.4f, 0};
  // Straight up, so the shot strikes nobody and the guard has only its sound to go by.
  shot.direction = math::kUp;
  shot.damage.attacker = Handle<GameObject>(&shooter);
  shot.fire(engine);
  run(0.3);
  Vector3 toShooter = glm::normalize(Vector3{4, 0, -18});
  // A dot product of 0.95 allows about 18 degrees of error.
  EXPECT_GT(glm::dot(heading(), toShooter), 0.95f) << "turned to the sound";
  run(1.0);
  EXPECT_EQ(brain->currentTarget(), &shooter);
}

TEST_F(FighterCombatTest, TakesCoverWhenHurtAndComesOutAgain) {
  senses->aggression = 0.0f;  // it always takes cover when hit
  brain->order = FighterOrder::Hunt;
  GameObject& shooter = enemyAt({0, 0, 20});
  // The block covers x from 1.5 to 4.5, clear of the line between guard and shooter along x = 0,
  // so the guard can see the shooter first and has to walk to get behind it.
  cover({3, 0, 4}, {3, 2.5f, 1});
  run(1.0);
  ASSERT_EQ(brain->currentTarget(), &shooter);
  DamageInfo hit;
  hit.amount = 10.0f;
  hit.attacker = Handle<GameObject>(&shooter);
  hit.attackerPosition = shooter.transform().position();
  guardDamage->takeDamage(hit);
  run(0.5);
  ASSERT_TRUE(brain->takingCover());
  // Copied out, because it is compared again after the guard has had time to walk there.
  Vector3 point = *brain->coverPoint();
  // The block is 1 deep around z = 4, so its face away from the shooter is at 3.5.
  EXPECT_LT(point.z, 3.5f) << "on the far side of the block from the shooter";
  run(2.5);
  EXPECT_LT(glm::length(brain->transform().position() - point), 0.6f);
  EXPECT_TRUE(hiddenFrom(shooter.transform().position()));
  // The extra 1.5 s is for stepping out and finding the shooter again once the hold is over.
  run(FighterBrain::kCoverHold + 1.5);
  EXPECT_FALSE(brain->takingCover()) << "it comes out again";
  EXPECT_EQ(brain->currentTarget(), &shooter);
}

TEST_F(FighterCombatTest, ReloadsInCoverWhenThereIsSomeAndFightsOnAfter) {
  brain->order = FighterOrder::Hunt;  // out of cover, it goes back to where it saw the enemy
  // Three shots 0.2 s apart empty the clip 0.4 s after the first one.
  brain->clipSize = 3;
  brain->fireInterval = 0.2f;
  GameObject& shooter = enemyAt({0, 0, 20});
  // Here too the block, from -4.5 to -1.5 in x, leaves the line of fire open.
  cover({-3, 0, 3}, {3, 2.5f, 1});
  run(1.6);  // a look, the reaction time and three shots
  ASSERT_TRUE(brain->reloading());
  EXPECT_TRUE(brain->takingCover());
  run(FighterBrain::kCoverHold + 0.5);  // reloaded while it held, and out again
  EXPECT_FALSE(brain->reloading());
  EXPECT_FALSE(brain->takingCover());
  run(1.5);  // round the block to where it saw the enemy
  EXPECT_EQ(brain->currentTarget(), &shooter);
}

TEST_F(FighterCombatTest, ItsShotsMissMoreAtLongRangeThanNear) {
  // With no reaction time nearly the whole run goes into shooting, so the two counts can be
  // compared.
  senses->reactionTime = 0.0f;
  brain->fireInterval = 0.1f;
  brain->clipSize = 0;  // no reloads
  // Takes in the farther target at 32 m, so that both are shot at from the same spot.
  brain->attackRange = 40.0f;
  std::size_t hitsAt[2] = {0, 0};
  const float distances[2] = {8.0f, 32.0f};
  for (int i = 0; i < 2; ++i) {
    GameObject& target = enemyAt({0, 0, distances[i]});
    run(20.0);  // some 200 shots
    hitsAt[i] = target.getComponent<CharacterDamage>()->hitCount();
    engine.destroy(target);
    run(0.5);
  }
  EXPECT_GT(hitsAt[0], 150u) << "near, nearly every shot hits";
  // Fewer than half as many: with 180 hits near, at most 89 far would pass.
  EXPECT_LT(hitsAt[1] * 2, hitsAt[0]) << "far, most miss";
  // Some must land, or the low count could just mean that the guard never fired at the far target.
  EXPECT_GT(hitsAt[1], 0u);
}

}  // namespace
}  // namespace iw::kit
