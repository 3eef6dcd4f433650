/*
 * Tests the player character together with its weapons, its stored profile and the touch controls
 * that drive it. The fixture writes the profile first, then assembles an inactive player with a
 * rifle and a grenade weapon, and activates it last, so the character starts with everything in
 * place. From there the tests either call the character directly or press buttons and tick the
 * engine, letting input reach the weapons through the frame as in play. Results are read from the
 * character's fields, the weapons' ammo, the health bar and the stored preferences.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineComponents.h"
#include "kit/PlayerCharacter.h"
#include "kit/TouchControls.h"
#include "support/FighterFigure.h"
#include "support/Frames.h"
#include "support/Ground.h"

namespace iw::kit {
namespace {

constexpr double kFrame = 1.0 / 60.0;

class PlayerCharacterTest : public ::testing::Test {
 protected:
  // The order matters: talent level, grenade stock and selected gun are stored before the player
  // object becomes active, and the references to inventory, health bar and crosshair are set while
  // it is still inactive. The closing tick lets the character start before a test looks at it.
  void SetUp() override {
    engine.prefs().setInt("ItemUnlocked_0_LvlNumber_", 2);
    engine.prefs().setInt("TotalGernades", 3);
    engine.prefs().setInt("Selected_Gun", 1);
    test::addGround(engine);
    GameObject& object = engine.createObject("Player");
    object.setActive(false);
    inventory = &object.addComponent<WeaponInventory>();
    GameObject& rifleObject = engine.createObject("Rifle", &object.transform());
    rifle = &rifleObject.addComponent<Weapon>();
    rifle->weaponNumber = 1;
    rifle->zoomFOV = 30.0f;
    GameObject& grenadeObject = engine.createObject("Grenades", &object.transform());
    grenades = &grenadeObject.addComponent<Weapon>();
    grenades->weaponNumber = 9;
    grenades->nonReloadable = true;
    bar = &engine.createObject("HealthBar").addComponent<Image>();
    crosshair = &engine.createObject("Crosshair");
    player = &object.addComponent<PlayerCharacter>();
    player->inventory = Handle<WeaponInventory>(inventory);
    player->grenadeWeaponNumber = 9;
    player->healthBar = Handle<Image>(bar);
    player->crosshair = Handle<GameObject>(crosshair);
    object.setActive(true);
    engine.tick(kFrame);
  }
  Engine engine;
  WeaponInventory* inventory = nullptr;
  Weapon* rifle = nullptr;
  Weapon* grenades = nullptr;
  Image* bar = nullptr;
  GameObject* crosshair = nullptr;
  PlayerCharacter* player = nullptr;
};

TEST_F(PlayerCharacterTest, TheHealthTalentAndTheGrenadeStockApplyAtMatchStart) {
  // The base is 100 and the talent at level 2 adds 30. The maximum rises along with the current
  // value, so the bar is still full.
  EXPECT_FLOAT_EQ(player->hitPoints, 130.0f);
  EXPECT_FLOAT_EQ(player->maximumHitpoints, 130.0f);
  EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
  EXPECT_EQ(grenades->ammo, 3);
  DamageInfo hit;
  hit.amount = 65.0f;
  player->applyDamage(hit);
  // 65 of 130 is left. The bar shows the share of the raised maximum; against a base of 100 it
  // would read 0.65.
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.5f);
  player->takeGrenade();
  // A grenade picked up goes into both the stored total and the weapon's ammo, and the two must
  // stay in step.
  EXPECT_EQ(engine.prefs().getInt("TotalGernades", 0), 4);
  EXPECT_EQ(grenades->ammo, 4);
}

// Whichever starts first, the match's hit points come first and the talent (level 2: +30) on top.
TEST_F(PlayerCharacterTest, TheMatchsHitPointsTakeTheHealthTalentBeforeOrAfterTheCharactersStart) {
  player->setMatchHitPoints(200.0f);  // after the start
  EXPECT_FLOAT_EQ(player->hitPoints, 230.0f);
  EXPECT_FLOAT_EQ(player->maximumHitpoints, 230.0f);
  EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);

  GameObject& object = engine.createObject("Second");
  object.setActive(false);
  auto& second = object.addComponent<PlayerCharacter>();
  // 20 + 30 = 50 once it starts. The value set early has to survive the start, which would
  // otherwise leave this character at its default.
  second.setMatchHitPoints(20.0f);  // before the start
  object.setActive(true);
  engine.tick(kFrame);
  EXPECT_FLOAT_EQ(second.hitPoints, 50.0f);
  EXPECT_FLOAT_EQ(second.maximumHitpoints, 50.0f);
}

TEST_F(PlayerCharacterTest, ZoomNeedsAWeaponWithOneAndSetsTheSightFactor) {
  EXPECT_EQ(inventory->current(), rifle);
  player->setZoom(true);
  EXPECT_TRUE(player->zoomed);
  EXPECT_FALSE(crosshair->activeSelf());
  // The factor is the weapon's zoom field of view over the normal one: 30 / 60 = 0.5. Without zoom
  // it is 1, which leaves the look speed unchanged.
  EXPECT_FLOAT_EQ(player->sightFactor(60.0f), 0.5f);
  inventory->selectWeapon(9);
  // The zoom from the rifle was never switched off by hand, so this also shows that it does not
  // carry over to a weapon without one.
  player->setZoom(true);  // grenades have no zoom
  EXPECT_FALSE(player->zoomed);
  EXPECT_FLOAT_EQ(player->sightFactor(60.0f), 1.0f);
}

TEST_F(PlayerCharacterTest, TogglesAreKeptInTheProfileAndTheStickWalks) {
  EXPECT_TRUE(player->autoFire());  // a profile that never stored the choice fires automatically
  player->toggleAutoFire();
  EXPECT_FALSE(player->autoFire());
  player->toggleTargetAssist();
  // The fallback of -1 tells a stored 0 from a choice that was never stored.
  EXPECT_EQ(engine.prefs().getInt("Autoshoot", -1), 0);
  EXPECT_EQ(engine.prefs().getInt("TargetAssist", -1), 1);
  TouchControls::of(engine).setMove({0, 1});
  for (int i = 0; i < 60; ++i) engine.tick(kFrame);
  // Along the ground, which its controller keeps a skin's width below its feet.
  EXPECT_NEAR(player->transform().position().z, 4.0f, 1e-3f);
  EXPECT_NEAR(player->transform().position().y, 0.0f, player->getComponent<CharacterController>()->skinWidth + 1e-3f);
}

}  // namespace
}  // namespace iw::kit

namespace iw::kit {
namespace {

TEST_F(PlayerCharacterTest, ThrowGrenadeSendsOneGrenadeAlongTheGroundWhileAnyAreLeft) {
  // The thrown grenade is a copy of a template, and copying needs the component types to be
  // registered; the fixture does not do that itself.
  registerEngineComponents(ComponentRegistry::global());
  GameObject& grenade = engine.createObject("Grenade");
  grenade.addComponent<Rigidbody>();
  grenade.setActive(false);
  player->grenadeTemplate = Handle<GameObject>(&grenade);
  // Counts root objects with exactly this name. The stock weapon is called "Grenades" and sits
  // under the player, so it is not counted.
  auto thrown = [&] {
    int count = 0;
    for (Transform* root : engine.rootTransforms()) count += root->gameObject().name() == "Grenade" ? 1 : 0;
    return count - 1;  // the template itself
  };
  TouchControls& touch = TouchControls::of(engine);
  // Four presses against a stock of three, so the last one must throw nothing. The tick after each
  // release lets the button come up, making the next press a new one.
  for (int i = 0; i < 4; ++i) {
    touch.pressButton("Throw Grenade");
    engine.tick(kFrame);
    touch.releaseButton("Throw Grenade");
    engine.tick(kFrame);
  }
  EXPECT_EQ(thrown(), 3);  // three in stock
  EXPECT_EQ(grenades->ammo, 0);
}

TEST_F(PlayerCharacterTest, AShotKicksTheViewUpWhichSettlesBackOnceTheWeaponRests) {
  float climb = 0.0f;
  // The listener receives changes, not angles: kicks add to the sum and settling takes away, so a
  // sum of 0 means the view is back where it began.
  player->addRecoilListener([&](float degrees) { climb += degrees; });
  rifle->recoil = 0.5f;
  rifle->recoilRecovery = 5.0f;
  rifle->fireRate = 0.1f;
  // With a full magazine at the start, 30 - bulletsLeft is the number of shots fired.
  rifle->bulletsPerClip = rifle->bulletsLeft = 30;
  TouchControls& touch = TouchControls::of(engine);
  touch.pressButton("Fire");
  test::runFor(engine, 0.5);
  touch.releaseButton("Fire");
  const float burst = climb;
  EXPECT_NEAR(burst, 0.5f * static_cast<float>(30 - rifle->bulletsLeft), 1e-4f) << "each shot climbs by the recoil";
  // At least four shots of 0.5 each, enough of a climb for the partial settling to be seen further
  // down.
  EXPECT_GE(burst, 2.0f);
  engine.tick(kFrame);
  EXPECT_NEAR(climb, burst, 1e-4f) << "nothing settles within the shot interval";
  test::runFor(engine, 0.3);
  EXPECT_LT(climb, burst);
  EXPECT_GT(climb, 0.0f);
  test::runFor(engine, 1.0);
  EXPECT_NEAR(climb, 0.0f, 1e-4f) << "the view is back where the burst began, and no lower";
}

// The cues a view shows of the fight: a shot that lands on an enemy (the head told apart), a
// shot into a wall that does not, and damage with where it came from.
TEST_F(PlayerCharacterTest, FightCuesKeepTheLastHitLandedAndTheLastDamageTaken) {
  test::makeFighterFigure(engine, "Enemy", {0, 0, 10}, 2);
  // Without spread the shots go exactly where the player faces, so the height alone decides
  // whether one lands.
  rifle->spread = rifle->maxSpread = 0.0f;
  TouchControls& touch = TouchControls::of(engine);
  // Presses for a single frame and then waits, so that the next call is a separate shot. The
  // player is moved to the given height first and shoots level from there.
  auto shoot = [&](float height) {
    player->transform().setPosition({0, height, 0});
    touch.pressButton("Fire");
    engine.tick(kFrame);
    touch.releaseButton("Fire");
    test::runFor(engine, 0.2);
  };
  shoot(0.8f);
  const double firstHit = player->fightCues().hitAt;
  EXPECT_GT(firstHit, 0.0);
  EXPECT_FALSE(player->fightCues().headHit);
  shoot(5.0f);  // over the enemy's head: nothing landed
  // Compared for equality on purpose: a miss must leave the time of the last hit untouched.
  EXPECT_EQ(player->fightCues().hitAt, firstHit);

  // A negative time means no damage has been taken yet, which 0 could not express, as it is a
  // valid time.
  EXPECT_LT(player->fightCues().hurtAt, 0.0);
  DamageInfo hit;
  hit.amount = 5.0f;
  hit.attackerPosition = {-4, 0, 3};
  player->applyDamage(hit);
  EXPECT_EQ(player->fightCues().hurtAt, engine.time().unscaledTime);
  EXPECT_EQ(player->fightCues().hurtFrom, Vector3(-4, 0, 3));
}

}  // namespace
}  // namespace iw::kit
