/*
 * Checks what a watching fighter knows of others by sight, by hearing and by being hit. Each test
 * puts figures around a watcher at the origin, lets its senses look, either by running frames or
 * by calling look itself, and then reads the contacts, the target and the direction of what was
 * heard. Enemies join the registry as they are made, and shots name their attacker so that a noise
 * can be traced to a fighter. No brain is added to the watcher, so a test that wants it to turn
 * sets its rotation directly.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "kit/Explosive.h"
#include "kit/FighterSenses.h"
#include "kit/ShotRay.h"
#include "support/FighterFigure.h"
#include "support/Frames.h"

namespace iw::kit {
namespace {

// A watcher of side 2 at the origin facing +z, and the registry that knows the fighters.
class FighterSensesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registry = &engine.createObject("Registry").addComponent<FighterRegistry>();
    GameObject& watcherObject = test::makeFighterFigure(engine, "Watcher", {0, 0, 0}, 2);
    senses = &watcherObject.addComponent<FighterSenses>();
    watcher = &watcherObject;
  }
  // The default side is the opponent of the watcher's side 2; passing 2 makes a friend instead.
  GameObject& enemyAt(Vector3 position, int side = 1) {
    GameObject& enemy = test::makeFighterFigure(engine, "Enemy", position, side);
    registry->join(*enemy.getComponent<CharacterDamage>());
    return enemy;
  }
  void wall(Vector3 centre, Vector3 size) { test::makeWall(engine, centre, size); }
  void moveTo(GameObject& object, Vector3 position) { test::moveFigure(engine, object, position); }
  // A shot fired by `shooter` from its muzzle, straight up into the sky.
  void shootFrom(GameObject& shooter) {
    ShotRay shot;
    shot.origin = shooter.transform().position() + Vector3{0, 1.4f, 0};
    // The upward shot hits no figure, so whatever the watcher learns from it comes from the sound.
    shot.direction = math::kUp;
    shot.damage.attacker = Handle<GameObject>(&shooter);
    shot.fire(engine);
  }
  void run(double seconds) { test::runFor(engine, seconds); }
  Engine engine;
  FighterRegistry* registry = nullptr;
  GameObject* watcher = nullptr;
  FighterSenses* senses = nullptr;
};

TEST_F(FighterSensesTest, SeesAnEnemyInItsConeAndRangeWithNothingInTheWayOnly) {
  struct Case {
    const char* what;
    Vector3 enemy;
    bool withWall, seen;
  };
  // Measured from the +z heading, (8, 10) is about 39 degrees off and inside the cone, while (12,
  // 2) is about 81 degrees off and outside it.
  const Case cases[] = {
      {"ahead", {0, 0, 10}, false, true},
      {"ahead, off to one side inside the cone", {8, 0, 10}, false, true},
      {"behind", {0, 0, -10}, false, false},
      {"abeam, outside the cone", {12, 0, 2}, false, false},
      {"beyond the sight range", {0, 0, 45}, false, false},
      {"behind a wall", {0, 0, 10}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& enemy = enemyAt(c.enemy);
    if (c.withWall) wall({0, 1, 5}, {4, 4, 0.5f});
    engine.tick(test::kFrameDelta);
    // Called by hand, so that the result does not depend on when the senses would next look by
    // themselves.
    senses->look();
    EXPECT_EQ(senses->sees(enemy), c.seen);
    const FighterSenses::Contact* known = senses->contact(enemy);
    EXPECT_EQ(known != nullptr, c.seen);
    if (known) {
      EXPECT_TRUE(known->inSight);
    }
    EXPECT_EQ(senses->target(), nullptr) << "no shot before the reaction time";
    engine.destroy(enemy);
    // The helper that builds the wall returns nothing, so it is found again by name. It has to go,
    // with the enemy, before the next case, or it would block that one's view.
    if (GameObject* built = engine.find("Wall")) engine.destroy(*built);
    engine.tick(test::kFrameDelta);
  }
}

TEST_F(FighterSensesTest, AnEnemyInSightBecomesTheTargetAfterTheReactionTime) {
  senses->reactionTime = 0.5f;
  // The far enemy joins first, so being first in the registry cannot be what makes the near one
  // the target.
  GameObject& far = enemyAt({2, 0, 20});
  GameObject& near = enemyAt({-2, 0, 8});
  run(0.3);
  EXPECT_EQ(senses->target(), nullptr);
  ASSERT_NE(senses->contact(far), nullptr);
  ASSERT_NE(senses->contact(near), nullptr);
  // That makes 0.8 s in all, past the reaction time of 0.5 s, where the first 0.3 s gave contacts
  // but no target.
  run(0.5);
  ASSERT_NE(senses->target(), nullptr);
  EXPECT_EQ(senses->target()->who.get(), &near) << "the nearest of those in sight";
}

TEST_F(FighterSensesTest, HearsAShotBehindItTurnsTowardItAndThenSeesTheShooter) {
  GameObject& shooter = enemyAt({3, 0, -15});
  // Close enough to be heard, so only its side can be the reason that its shot is ignored.
  GameObject& friendly = enemyAt({-3, 0, -5}, 2);
  GameObject& distant = enemyAt({0, 0, -80});
  run(0.3);
  EXPECT_EQ(senses->contact(shooter), nullptr) << "behind it: not seen";
  shootFrom(friendly);
  shootFrom(distant);
  run(0.3);
  EXPECT_FALSE(senses->heard().has_value()) << "a friend's shot, and one beyond hearing";
  GameObject& earlier = enemyAt({-20, 0, -20});
  shootFrom(earlier);
  // Fired in the same frame as the earlier one, so the order of firing alone makes this shot the
  // latest.
  shootFrom(shooter);
  run(0.3);
  EXPECT_NE(senses->contact(earlier), nullptr) << "both shooters are known";
  std::optional<Vector3> toward = senses->heardDirection();  // the latest of them
  ASSERT_TRUE(toward.has_value());
  Vector3 expected = glm::normalize(Vector3{3, 0, -15});
  EXPECT_NEAR(glm::dot(*toward, expected), 1.0f, 1e-3f);
  const FighterSenses::Contact* known = senses->contact(shooter);
  ASSERT_NE(known, nullptr);
  // Hearing gives a place without sight: the contact is put at the shooter's z of -15 while the
  // watcher still faces the other way.
  EXPECT_FALSE(known->inSight);
  EXPECT_NEAR(known->position.z, -15.0f, 1e-3f);
  EXPECT_EQ(senses->latest(), known);

  watcher->transform().setRotation(math::lookRotation(*toward));  // what the brain does with it
  run(0.3);
  EXPECT_TRUE(senses->contact(shooter)->inSight);
  // Sight comes first, but the shooter must stay in view for the reaction time before it becomes
  // the target.
  run(0.5);
  ASSERT_NE(senses->target(), nullptr);
  EXPECT_EQ(senses->target()->who.get(), &shooter);
}

TEST_F(FighterSensesTest, AHitFromBeyondHearingTellsWhereTheShotCameFrom) {
  GameObject& sniper = enemyAt({0, 0, -70});
  run(0.3);
  // Before the first hit the time is a marker, not a moment that could be mistaken for one.
  EXPECT_EQ(senses->hurtAt(), FighterSenses::Contact::kNever);
  ShotRay shot;
  // Starts 1 m in front of the sniper, so the ray does not begin inside its body, and flies along
  // +z at 1.2 above the ground into the watcher.
  shot.origin = {0, 1.2f, -69};
  shot.direction = math::kForward;
  shot.damage.amount = 5.0f;
  shot.damage.attacker = Handle<GameObject>(&sniper);
  ASSERT_TRUE(shot.fire(engine).has_value());
  run(0.3);
  EXPECT_GT(senses->hurtAt(), 0.0);
  std::optional<Vector3> toward = senses->heardDirection();
  ASSERT_TRUE(toward.has_value());
  // The direction has length 1, so z = -1 means straight behind.
  EXPECT_NEAR(toward->z, -1.0f, 1e-4f);
  ASSERT_NE(senses->contact(sniper), nullptr);
  EXPECT_FALSE(senses->contact(sniper)->inSight);
}

// A burst of more hits than a fighter keeps, all between two looks: the latest of them is the one
// felt, and the oldest kept are still the right ones.
TEST_F(FighterSensesTest, AFlurryOfHitsIsFeltByItsLatest) {
  GameObject& near = enemyAt({0, 0, -5});
  GameObject& far = enemyAt({40, 0, 0});
  auto* damage = watcher->getComponent<CharacterDamage>();
  // The watcher has to live through the whole burst, whose hits grow by 1 each time.
  damage->hitPoints = 1e6f;
  run(0.3);
  // Nine more than are kept, so hits 0 to 8 drop out and the oldest left is number 9. Amounts
  // start at 1, which makes that one 10.
  const std::size_t burst = CharacterDamage::kKeptHits + 9;
  for (std::size_t i = 0; i < burst; ++i) {
    DamageInfo hit;
    hit.amount = static_cast<float>(i + 1);
    // Only the last hit comes from the far enemy, off to +x. The others come from behind, so a
    // direction of +x shows that the latest one counted.
    GameObject& from = i + 1 < burst ? near : far;
    hit.attacker = Handle<GameObject>(&from);
    hit.attackerPosition = from.transform().position();
    damage->takeDamage(hit);
  }
  EXPECT_EQ(damage->hitCount(), burst);
  EXPECT_EQ(damage->oldestKeptHit(), burst - CharacterDamage::kKeptHits);
  EXPECT_FLOAT_EQ(damage->hit(damage->oldestKeptHit()).info.amount, 10.0f);
  EXPECT_FLOAT_EQ(damage->hit(burst - 1).info.amount, static_cast<float>(burst));
  run(0.3);
  std::optional<Vector3> toward = senses->heardDirection();
  ASSERT_TRUE(toward.has_value());
  EXPECT_NEAR(toward->x, 1.0f, 1e-4f);
  ASSERT_NE(senses->contact(far), nullptr);
  // Compared exactly: the contact must hold the very place that the hit carried, not one estimated
  // from a direction.
  EXPECT_EQ(senses->contact(far)->position, far.transform().position());
}

TEST_F(FighterSensesTest, HearsABlastFartherThanAShotWithoutTakingTheExplosiveForAnEnemy) {
  run(0.3);
  GameObject& grenade = engine.createObject("Grenade");
  grenade.transform().setLocalPosition({0, 0, -60});  // beyond a shot's hearing, within a blast's
  grenade.addComponent<Explosive>().explode();
  run(0.3);
  std::optional<Vector3> toward = senses->heardDirection();
  ASSERT_TRUE(toward.has_value());
  EXPECT_NEAR(toward->z, -1.0f, 1e-4f);
  // The blast gives a direction to turn to, but nobody becomes known through it.
  EXPECT_TRUE(senses->contacts().empty());
}

TEST_F(FighterSensesTest, RemembersWhereAnEnemyWasSeenAfterItHidesUntilTheMemoryFades) {
  senses->memoryTime = 5.0f;
  // The wall covers x from 4 to 8 at z = 10. An enemy at (0, 10) is in the open, while the line to
  // (6, 14) crosses z = 10 at x = 4.3, just inside the wall's edge.
  wall({6, 1, 10}, {4, 4, 0.5f});
  GameObject& enemy = enemyAt({0, 0, 10});
  run(0.3);
  ASSERT_NE(senses->contact(enemy), nullptr);
  moveTo(enemy, {6, 0, 14});  // behind the wall
  run(0.5);
  // Looked up anew after each run, since a contact can be forgotten while time passes.
  const FighterSenses::Contact* known = senses->contact(enemy);
  ASSERT_NE(known, nullptr);
  EXPECT_FALSE(known->inSight);
  EXPECT_NEAR(known->position.x, 0.0f, 1e-4f) << "where it was last seen, not where it is";
  EXPECT_NEAR(known->position.z, 10.0f, 1e-4f);
  EXPECT_EQ(senses->target(), nullptr);
  // With the 0.5 s already spent out of sight this makes 5.5 s, past the memory time of 5.
  run(5.0);
  EXPECT_EQ(senses->contact(enemy), nullptr) << "forgotten";
  EXPECT_EQ(senses->latest(), nullptr);
}

TEST_F(FighterSensesTest, ALookRaysOnlyTheNearestFewAndKnowsOfDeathsAndArrivalsInTheSameFrame) {
  // They stand at x from -6 to 5, at most 31 degrees off the heading, so the view cone excludes
  // none and only the limit on attention can. The nearest is the one at x = 0.
  for (int i = 0; i < 12; ++i) enemyAt({static_cast<float>(i - 6), 0, 10});
  engine.tick(test::kFrameDelta);
  PhysicsWorld& physics = PhysicsWorld::of(engine);
  // The count keeps rising over the life of the world, so only the difference across the one look
  // is compared.
  std::uint64_t before = physics.raycastsMade();
  senses->look();
  EXPECT_EQ(physics.raycastsMade() - before, FighterSenses::kAttention) << "only the nearest are checked by ray";
  EXPECT_EQ(senses->contacts().size(), FighterSenses::kAttention);

  // The nearest dies and another joins in this very frame: the next look knows of both at once.
  GameObject* nearest = nullptr;
  for (const FighterSenses::Contact& known : senses->contacts()) {
    // An exact comparison works here, because the position was set from the whole number 6 - 6.
    if (known.who->transform().position().x == 0.0f) nearest = known.who.get();
  }
  ASSERT_NE(nearest, nullptr);
  DamageInfo lethal;
  lethal.amount = 2e9f;
  nearest->getComponent<CharacterDamage>()->takeDamage(lethal);
  // At 4 m it is nearer than the rest, so it is sure to be among the few that are checked. No
  // frame runs between its arrival and the look.
  GameObject& newcomer = enemyAt({0, 0, 4});
  senses->look();
  EXPECT_EQ(senses->contact(*nearest), nullptr);
  EXPECT_NE(senses->contact(newcomer), nullptr);
}

}  // namespace
}  // namespace iw::kit
