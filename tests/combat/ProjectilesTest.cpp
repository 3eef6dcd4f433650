/*
 * Flies rockets and lights grenades in a small physics scene, then checks when they go off, whom
 * the blast reaches and when they are removed. Projectiles are put together as templates with
 * their parts and settings in place, and the tests then work on the instantiated copy. Fighters
 * nearby act as gauges through their hit counts. The waits are chosen just short of and just past
 * the moment under test, so changing a delay in the projectile means changing the run lengths
 * here.
 */
#include <gmock/gmock.h>

#include "CombatScene.h"
#include "combat/GrenadeObject.h"
#include "combat/MissileAddForce.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "kit/CharacterDamage.h"
#include "kit/Explosive.h"

namespace iw::test {
namespace {

class ProjectilesTest : public ::testing::Test, protected CombatScene {
 protected:
  // A fighter standing at `at` with plenty of hit points.
  kit::CharacterDamage& fighterAt(Vector3 at) {
    GameObject& fighter = engine.createObject("Fighter");
    fighter.transform().setLocalPosition(at);
    fighter.addComponent<CapsuleCollider>();
    auto& damage = fighter.addComponent<kit::CharacterDamage>();
    damage.hitPoints = 500.0f;
    return damage;
  }
  // A rocket at the origin flying along +z: a warhead (its explosive), a model and a hidden explosion.
  MissileAddForce& rocket(bool driven) {
    GameObject& object = makeTemplate("Rocket");
    object.addComponent<SphereCollider>().radius = 0.1f;
    object.addComponent<Rigidbody>();
    object.addComponent<AudioPlayer>().clip = engine.audio().clip("explosion");
    makeChild(object, "Warhead").addComponent<kit::Explosive>().radius = 4.0f;
    auto& missile = object.addComponent<MissileAddForce>();
    missile.missileModel = Handle<GameObject>(&makeChild(object, "Model"));
    missile.particleEffect = Handle<GameObject>(&makeChild(object, "Explosion"));
    missile.particleEffect->setActive(false);
    // Despite the name, true is what makes the rocket move: the test that passes false finds it
    // still at z = 0 after a second.
    missile.isDisableMissile = driven;
    // The component returned belongs to the copy in the scene, not to the template built above.
    return *engine.instantiate(object).getComponent<MissileAddForce>();
  }
  GameObject& makeChild(GameObject& parent, const std::string& name) {
    GameObject& child = engine.createTemplate(name);
    child.transform().setParent(&parent.transform());
    return child;
  }
};

TEST_F(ProjectilesTest, ADrivenRocketFliesStraightUntilItHitsThenBlastsShowsItsExplosionAndGoesInGameTime) {
  GameObject& wall = engine.createObject("Wall");
  wall.transform().setLocalPosition({0, 0, 10});
  // Centred at z = 10 and 1 deep, the wall has its near face at 9.5, which is where the rocket
  // should halt.
  wall.addComponent<BoxCollider>().size = {10, 10, 1};
  // One unit to the side of the flight path, so the rocket passes by, yet about 1.8 from the point
  // of impact and so inside the blast radius of 4. The other fighter is some 20 units beyond it.
  kit::CharacterDamage& near = fighterAt({1, 0, 8});
  kit::CharacterDamage& far = fighterAt({0, 0, 30});
  MissileAddForce& missile = rocket(true);
  Handle<GameObject> rocketObject(&missile.gameObject());

  run(0.25);  // 20 units a second (1000 x the 0.02 s step)
  EXPECT_NEAR(missile.transform().position().z, 5.0f, 0.5f);
  EXPECT_TRUE(missile.missileModel->activeSelf());
  // In 0.55 s of free flight the rocket would reach z = 11, so by now it must have met the wall.
  run(0.3);
  float stopped = missile.transform().position().z;
  EXPECT_NEAR(stopped, 9.5f, 0.5f);  // it halts where it struck
  EXPECT_FALSE(missile.missileModel->activeSelf());
  EXPECT_TRUE(missile.particleEffect->activeSelf());
  EXPECT_EQ(near.hitCount(), 1u);
  EXPECT_TRUE(near.hit(0).info.explosion);
  EXPECT_EQ(far.hitCount(), 0u);
  EXPECT_TRUE(missile.missileDestroySound->isPlaying());

  engine.setTimeScale(0.5f);  // the effect and the removal wait in game time
  // At half speed these 4.2 s are 2.1 s of game time, after which the explosion still shows; 0.2 s
  // of game time later it is hidden. The removal is bracketed in the same way, by 1.7 s and then
  // 0.3 s more.
  run(4.2);
  EXPECT_FLOAT_EQ(missile.transform().position().z, stopped);
  EXPECT_TRUE(missile.particleEffect->activeSelf());
  run(0.4);
  EXPECT_FALSE(missile.particleEffect->activeSelf());
  run(3.4);
  ASSERT_TRUE(rocketObject);
  run(0.6);
  EXPECT_FALSE(rocketObject);
}

// The rocket stays put and so meets nothing, which leaves the time limit as the one thing that can
// remove it. It is still there after 1.0 + 3.9 = 4.9 s and gone at 5.1 s.
TEST_F(ProjectilesTest, AnUndrivenRocketThatHitsNothingGoesAfterFiveSeconds) {
  MissileAddForce& missile = rocket(false);
  Handle<GameObject> rocketObject(&missile.gameObject());
  run(1.0);
  EXPECT_FLOAT_EQ(missile.transform().position().z, 0.0f);
  run(3.9);
  ASSERT_TRUE(rocketObject);
  run(0.2);
  EXPECT_FALSE(rocketObject);
}

TEST_F(ProjectilesTest, AGrenadeGoesOffOnTheFirstFrameAfterItsFuseOrAtOnceWhenMadeToExplodeAtStart) {
  struct Case {
    bool explodeAtStart, missile;
    double after;  // seconds after it was enabled; < 0: never within 10 s
  };
  for (Case c : {Case{false, false, 3.0}, Case{true, false, 0.0}, Case{false, true, -1.0}}) {
    SCOPED_TRACE(::testing::Message() << (c.explodeAtStart ? "at start" : c.missile ? "missile" : "fuse"));
    // Each case gets a scene of its own, so the clock starts afresh and no earlier blast is
    // counted.
    CombatScene scene;
    kit::CharacterDamage& fighter = scene.engine.createObject("Fighter").addComponent<kit::CharacterDamage>();
    fighter.gameObject().addComponent<CapsuleCollider>();
    fighter.hitPoints = 1000.0f;
    // Lets the clock reach 1.0 before the grenade exists. The fuse must then count from the
    // grenade's own start time, not from zero.
    scene.run(1.0);
    GameObject& grenadeTemplate = scene.makeTemplate("Grenade");
    grenadeTemplate.addComponent<kit::Explosive>();
    auto& fuse = grenadeTemplate.addComponent<GrenadeObject>();
    fuse.fuseTimeAmt = 3.0f;
    fuse.exploideInStart = c.explodeAtStart;
    fuse.isMissile = c.missile;
    GameObject& grenade = scene.engine.instantiate(grenadeTemplate, {1, 0, 0}, {});
    EXPECT_NEAR(grenade.getComponent<GrenadeObject>()->startTime, 1.0, 1e-9);
    // No tick has run since the grenade was instantiated, so this blast has to happen during the
    // instantiation itself.
    if (c.after == 0.0) {
      EXPECT_EQ(fighter.hitCount(), 1u);  // as it was made
      continue;
    }
    // Its frames land on 3 s exactly; it goes off on the first one past it.
    while (scene.engine.time().time < 1.0 + 3.0 - 1e-9) {
      EXPECT_EQ(fighter.hitCount(), 0u) << "at " << scene.engine.time().time;
      scene.engine.tick(0.25);
    }
    EXPECT_EQ(fighter.hitCount(), 0u);
    scene.engine.tick(0.25);
    EXPECT_EQ(fighter.hitCount(), c.after > 0.0 ? 1u : 0u);
    // Ten more seconds show that the fuse fires a single time and that a grenade marked as a
    // missile ignores it.
    scene.run(10.0);
    EXPECT_EQ(fighter.hitCount(), c.after > 0.0 ? 1u : 0u);
  }
}

}  // namespace
}  // namespace iw::test
