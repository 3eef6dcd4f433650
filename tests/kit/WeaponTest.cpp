/*
 * Exercises weapons from the single shot up to the match's finishing shot, each test on an engine
 * of its own. Weapons are built inactive, configured and then activated, after which engine time
 * is run forward so that fire intervals, reloads and spread recovery take effect. Shots are judged
 * by the returned ray hit, by the hits a CharacterDamage records and by the audio journal.
 * FinishingShotTest builds on the same fixture and replaces the match's callbacks with lambdas
 * that record requests and answer from the test's own flags.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/BodyPart.h"
#include "kit/FighterBrain.h"
#include "kit/MatchReports.h"
#include "kit/PlayerCharacter.h"
#include "kit/Talents.h"
#include "kit/WeaponInventory.h"
#include "support/Frames.h"
#include "support/Ground.h"

namespace iw::kit {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class WeaponTest : public ::testing::Test {
 protected:
  // The object is inactive while `set` fills in the fields, so the weapon starts with its final
  // values. Under an inactive parent it stays asleep until that parent is activated, which the
  // inventory test relies on.
  Weapon& makeWeapon(int number, GameObject* parent = nullptr, const std::function<void(Weapon&)>& set = {}) {
    GameObject& object =
        engine.createObject("Weapon" + std::to_string(number), parent ? &parent->transform() : nullptr);
    object.setActive(false);
    Weapon& weapon = object.addComponent<Weapon>();
    weapon.weaponNumber = number;
    if (set) set(weapon);
    object.setActive(true);
    return weapon;
  }
  void run(double seconds) { test::runFor(engine, seconds); }
  Engine engine;
};

TEST_F(WeaponTest, ShotsKeepTheirIntervalEmptyTheClipAndReloadFromTheCarriedRounds) {
  // Two shots empty the clip of 2, and the reload then moves 2 of the 3 carried rounds into it,
  // leaving 1.
  Weapon& gun = makeWeapon(3, nullptr, [](Weapon& w) {
    w.bulletsPerClip = 2;
    w.bulletsLeft = 2;
    w.ammo = 3;
    w.fireRate = 0.5f;
    w.reloadTime = 1.0f;
  });
  engine.tick(kFrame);
  gun.fire();
  EXPECT_FALSE(gun.canFire());  // within the interval
  run(0.5);
  gun.fire();
  EXPECT_EQ(gun.bulletsLeft, 0);
  EXPECT_TRUE(gun.reloading());  // an empty clip reloads by itself
  run(0.9);
  EXPECT_EQ(gun.bulletsLeft, 0);
  // Together with the 0.9 s before, this makes 1.1 s, just past the reload time of 1.0 s.
  run(0.2);
  EXPECT_EQ(gun.bulletsLeft, 2);
  EXPECT_EQ(gun.ammo, 1);
}

TEST_F(WeaponTest, BoughtTalentsChangeEveryWeaponWhenItStarts) {
  // The levels have to be stored before the weapon starts, since that is when they are applied.
  engine.prefs().setInt("ItemUnlocked_2_LvlNumber_", 2);
  engine.prefs().setInt("ItemUnlocked_3_LvlNumber_", 4);
  engine.prefs().setInt("ItemUnlocked_4_LvlNumber_", 1);
  Weapon& gun = makeWeapon(1, nullptr, [](Weapon& w) {
    w.ammo = 90;
    w.maxAmmo = 90;
    w.fireRate = 0.1f;
    w.reloadTime = 2.0f;
  });
  engine.tick(kFrame);
  // The carried rounds and their maximum both rise by 30, the fire interval falls from 0.1 to 0.01
  // s and the reload from 2.0 to 1.5 s.
  EXPECT_EQ(gun.ammo, 120);
  EXPECT_EQ(gun.maxAmmo, 120);
  EXPECT_NEAR(gun.fireRate, 0.01f, 1e-6f);
  EXPECT_NEAR(gun.reloadTime, 1.5f, 1e-6f);
  TalentEffects top = TalentEffects::forLevels(4, 4, 4, 4);
  EXPECT_EQ(top.extraHitPoints, 60.0f);
  EXPECT_EQ(top.extraAmmo, 60);
}

TEST_F(WeaponTest, AShotIsARayThatDamagesTheBodyPartItHitsAndSoundsOnlyWithSoundOn) {
  GameObject& enemy = engine.createObject("Enemy");
  auto& damage = enemy.addComponent<CharacterDamage>();
  GameObject& head = engine.createObject("Head", &enemy.transform());
  head.transform().setLocalPosition({0, 0, 10});
  head.addComponent<BoxCollider>();
  auto& part = head.addComponent<BodyPart>();
  // The collider sits on the head but the hits are recorded on the parent, so the part needs this
  // handle to pass them on.
  part.character = Handle<CharacterDamage>(&damage);
  part.isHead = true;
  part.damageFactor = 2.0f;
  Weapon& gun = makeWeapon(1, nullptr, [&](Weapon& w) {
    w.damage = 30.0f;
    w.fireSound = engine.audio().clip("gun_shot");
  });
  engine.tick(kFrame);
  ASSERT_TRUE(gun.fire().has_value());
  ASSERT_EQ(damage.hitCount(), 1u);
  // The weapon's 30 times the part's factor of 2 gives 60.
  EXPECT_FLOAT_EQ(damage.hit(0).info.amount, 60.0f);
  EXPECT_TRUE(damage.hit(0).headPart);
  EXPECT_TRUE(engine.audio().journal().empty());  // sound is off in a fresh profile
  engine.prefs().setInt("SoundKey", 1);
  // Lets the fire interval pass, otherwise the second shot would be refused and no sound could be
  // expected.
  run(0.2);
  gun.fire();
  EXPECT_EQ(engine.audio().journal().size(), 1u);
}

// Degrees between the weapon's forward direction and where a shot at a far wall struck.
float offAxis(const std::optional<RaycastHit>& hit) {
  // The angle is measured from the world origin along +z, so it holds only for a gun that stands
  // there unrotated. A hit at (1, 0, 49.5) gives about 1.16 degrees. The clamp keeps rounding from
  // pushing the cosine past 1, where acos has no result, and -1 marks a shot that hit nothing or
  // was not fired.
  return hit ? glm::degrees(std::acos(std::clamp(glm::normalize(hit->point).z, -1.0f, 1.0f))) : -1.0f;
}

TEST_F(WeaponTest, ShotsScatterInAConeThatWidensWithEachShotAndNarrowsAtRest) {
  GameObject& wall = engine.createObject("Wall");
  wall.transform().setLocalPosition({0, 0, 50});
  // Wide enough that no shot inside a 3 degree cone can miss it; its near face is at z 49.5.
  wall.addComponent<BoxCollider>().size = {200, 200, 1};
  Weapon& gun = makeWeapon(1, nullptr, [](Weapon& w) {
    // A shot adds 0.5 degrees and the 0.05 s to the next one takes back 4 * 0.05 = 0.2, so the
    // cone grows by about 0.3 a shot and reaches the limit of 3 after about six. The clip of 200
    // keeps a reload from interrupting the burst.
    w.spread = 1.0f;
    w.spreadPerShot = 0.5f;
    w.maxSpread = 3.0f;
    w.spreadRecovery = 4.0f;
    w.fireRate = 0.05f;
    w.bulletsPerClip = w.bulletsLeft = 200;
  });
  engine.tick(kFrame);
  float widest = 0.0f;
  for (int shot = 0; shot < 60; ++shot) {
    if (shot > 0) run(0.05);
    // Read before firing, because the shot itself widens the cone for the next one.
    float allowed = gun.currentSpread();
    float off = offAxis(gun.fire());
    ASSERT_GE(off, 0.0f) << "shot " << shot;
    EXPECT_LE(off, allowed + 0.01f) << "shot " << shot;
    widest = std::max(widest, off);
  }
  EXPECT_FLOAT_EQ(gun.currentSpread(), 3.0f) << "a long burst stops widening at the most";
  EXPECT_GT(widest, 1.5f) << "the cone's edge is reached";
  // A quarter second at 4 degrees per second narrows the cone from 3 to 2; the full second after
  // it would go below the base spread, where recovery stops at 1.
  run(0.25);
  EXPECT_NEAR(gun.currentSpread(), 2.0f, 0.1f);
  run(1.0);
  EXPECT_FLOAT_EQ(gun.currentSpread(), 1.0f);
  EXPECT_LE(offAxis(gun.fire(true, 0.5f)), 0.51f) << "the holder's factor scales the cone";

  Weapon& steady = makeWeapon(2);  // no spread: every shot goes straight
  engine.tick(kFrame);
  EXPECT_NEAR(offAxis(steady.fire()), 0.0f, 1e-3f);
}

TEST_F(WeaponTest, TheInventoryTakesTheStoredWeaponAndCyclesOverOwnedOnes) {
  engine.prefs().setInt("Selected_Gun", 7);
  GameObject& player = engine.createObject("Player");
  // The player stays inactive until all four weapons hang under it, so the inventory finds the
  // complete set when it starts.
  player.setActive(false);
  auto& inventory = player.addComponent<WeaponInventory>();
  Weapon& pistol = makeWeapon(2, &player, [](Weapon& w) { w.haveWeapon = true; });
  // Not marked as owned here, just like the sniper rifle, yet the stored number 7 selects it and
  // cycling comes back to it.
  Weapon& rifle = makeWeapon(7, &player);
  Weapon& grenade = makeWeapon(9, &player, [](Weapon& w) {
    w.haveWeapon = true;
    w.cycleSelect = false;
  });
  Weapon& sniper = makeWeapon(11, &player);  // not owned
  player.setActive(true);
  engine.tick(kFrame);
  EXPECT_EQ(inventory.current(), &rifle);
  EXPECT_TRUE(rifle.gameObject().activeSelf());
  EXPECT_FALSE(pistol.gameObject().activeSelf());
  inventory.cycleWeapon();
  EXPECT_EQ(inventory.current(), &pistol);  // the grenade and the sniper rifle are skipped
  inventory.cycleWeapon();
  EXPECT_EQ(inventory.current(), &rifle);
  EXPECT_FALSE(grenade.gameObject().activeSelf());
  EXPECT_FALSE(sniper.gameObject().activeSelf());
  // No weapon carries the number 42, so the selection is refused.
  EXPECT_FALSE(inventory.selectWeapon(42));
}

}  // namespace
}  // namespace iw::kit

namespace iw::kit {
namespace {

TEST(HeadShot, ThePlayersKillingHitOnTheHeadFromUnderFifteenUnits) {
  struct Case {
    float distance;
    bool head, fromPlayer, explosion, counts;
  };
  // The limit is strict: 14.9 counts and 15.0 does not. The other three cases stand well inside it
  // and each break one condition: an explosion, a hit off the head, a hit not from the player.
  const Case cases[] = {
      {14.9f, true, true, false, true},  {15.0f, true, true, false, false}, {5.0f, true, true, true, false},
      {5.0f, false, true, false, false}, {5.0f, true, false, false, false},
  };
  for (const Case& c : cases) {
    CharacterDamage::Hit hit{DamageInfo{}, c.head};
    hit.info.attackerPosition = {0, 0, 0};
    hit.info.fromPlayer = c.fromPlayer;
    hit.info.explosion = c.explosion;
    EXPECT_EQ(CharacterDamage::isHeadShot(hit, {0, 0, c.distance}), c.counts) << c.distance;
  }
  Engine engine;
  auto& victim = engine.createObject("Victim").addComponent<CharacterDamage>();
  victim.displayName = "Raider";
  int heard = 0;
  victim.addHeadShotHook([&](CharacterDamage&, const CharacterDamage::Hit&) { ++heard; });
  DamageInfo shot;
  shot.amount = 60.0f;
  shot.fromPlayer = true;
  shot.attackerPosition = {0, 0, -10};
  // The first 60 points leave the victim alive and the second 60 kill it. Both are head hits from
  // 10 units away, so only the kill tells them apart.
  victim.takeDamage(shot, true);
  victim.takeDamage(shot, true);
  EXPECT_EQ(heard, 1);  // only the killing hit counts
}

}  // namespace
}  // namespace iw::kit

namespace iw::kit {
namespace {

// The player's gun at eye height before an enemy's head 10 m away on level ground, with the match's
// finishing shot hooked in.
class FinishingShotTest : public WeaponTest {
 protected:
  // The enemy's head and the gun are both at height 1.5, so an unscattered shot along +z meets the
  // head. The callbacks are in place before the first tick and long before a shot is fired.
  void SetUp() override {
    test::addGround(engine);
    GameObject& enemyObject = engine.createObject("Enemy");
    enemyObject.transform().setLocalPosition({0, 0, 10});
    enemy = &enemyObject.addComponent<CharacterDamage>();
    brain = &enemyObject.addComponent<FighterBrain>();
    brain->order = FighterOrder::StandWatch;
    GameObject& head = engine.createObject("Head", &enemyObject.transform());
    head.transform().setLocalPosition({0, 1.5f, 0});
    head.addComponent<BoxCollider>();
    head.addComponent<BodyPart>().character = Handle<CharacterDamage>(enemy);
    GameObject& playerObject = engine.createObject("Player");
    player = &playerObject.addComponent<PlayerCharacter>();
    player->onScreenElement = Handle<GameObject>(&engine.createObject("OnScreen"));
    gun = &makeWeapon(1, &playerObject);
    gun->transform().setLocalPosition({0, 1.5f, 0});
    MatchReports& reports = MatchReports::of(engine);
    // The shot asks these in turn: whether a finishing shot is due, then to start it, then whether
    // it is really running. The request is recorded even when `takeOver` is false, which lets a
    // test tell a refused start from one that was never asked for.
    reports.finishingShotDue = [this] { return due; };
    reports.shootFinishingShot = [this](const Transform& from, Vector3 at) {
      requests.push_back({&from, at});
      running = takeOver;
    };
    reports.finishingShotRunning = [this] { return running; };
    engine.tick(kFrame);
  }
  CharacterDamage* enemy = nullptr;
  FighterBrain* brain = nullptr;
  PlayerCharacter* player = nullptr;
  Weapon* gun = nullptr;
  bool due = true;       // the match wants the finishing shot
  bool takeOver = true;  // and it starts when asked
  bool running = false;
  std::vector<std::pair<const Transform*, Vector3>> requests;
};

TEST_F(FinishingShotTest, TheMatchTakesThePlayersHitOverAndTheEnemyHoldsStill) {
  gun->fire(true);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].first, &player->transform());
  // The reported point is on the near face of the head's box, half a unit before its centre at z
  // 10.
  EXPECT_NEAR(requests[0].second.z, 9.5f, 1e-4f);
  EXPECT_EQ(enemy->hitCount(), 0u);  // the finishing shot deals its own damage
  EXPECT_FALSE(brain->enabled());
  EXPECT_FALSE(player->onScreenElement->activeSelf());
}

TEST_F(FinishingShotTest, AShotTheMatchDoesNotWantOrCannotStartIsAnOrdinaryHit) {
  for (bool wanted : {false, true}) {
    SCOPED_TRACE(wanted ? "wanted, not started" : "not wanted");
    due = wanted;
    takeOver = false;
    // The requests start afresh in each pass, while the enemy's hit count carries on. That is why
    // the second pass expects 2 hits but 1 request.
    requests.clear();
    gun->fire(true);
    EXPECT_EQ(requests.size(), wanted ? 1u : 0u);
    EXPECT_EQ(enemy->hitCount(), wanted ? 2u : 1u);
    EXPECT_TRUE(brain->enabled());
    EXPECT_TRUE(player->onScreenElement->activeSelf());
    // Gives the gun time to be ready again, for the next pass and for the last shot below.
    run(0.5);
  }
  due = true;
  gun->fire(false);  // a shot not of the player's is never offered
  // Still the one request from the loop's second pass.
  EXPECT_EQ(requests.size(), 1u);
}

}  // namespace
}  // namespace iw::kit
