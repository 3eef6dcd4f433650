/*
 * Checks the smaller combat components in a live scene and through the scene loader. The first
 * tests build objects by hand, run frames and look at the result: impact effects, hand targets, an
 * edge that opens a climb and a pit that sends a ball back. The last two write JSON scenes to a
 * temporary folder and load them, one to see that fields and references arrive in the components,
 * the other to see that a bad value is reported with its place.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "CombatScene.h"
#include "combat/AmmoPickup.h"
#include "combat/AnimatorIK.h"
#include "combat/CustomAIController.h"
#include "combat/EdgeClimbTriggerActivate.h"
#include "combat/MaterialType.h"
#include "combat/MissileAddForce.h"
#include "combat/PickupCoins.h"
#include "combat/Respawn.h"
#include "combat/RocketLauncher.h"
#include "combat/WeaponImpacts.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneError.h"
#include "kit/ImpactEffects.h"
#include "support/TempDir.h"

namespace iw::test {
namespace {

using ::testing::HasSubstr;

// CombatScene's constructor registers the game's components, so each test has a ready engine
// without a SetUp.
class LevelPiecesTest : public ::testing::Test, protected CombatScene {};

TEST_F(LevelPiecesTest, AShotLeavesTheImpactEffectOfTheMaterialItStrikes) {
  kit::PlayerCharacter& player = addPlayer();
  kit::Weapon& rifle = addWeapon(player, 0);
  rifle.aimPoint = Handle<GameObject>(engine.find("Player/Eye"));
  auto& lookup = engine.createObject("ImpactEffects").addComponent<kit::ImpactEffects>();
  // Only metal has an entry of its own; other surfaces fall back to defaultEffect, which is Dust.
  lookup.effects = {kit::ImpactEffect{static_cast<int>(MaterialType::MaterialTypeEnum::Metall),
                                      Handle<GameObject>(&makeTemplate("Sparks"))}};
  lookup.defaultEffect = Handle<GameObject>(&makeTemplate("Dust"));
  lookup.gameObject().addComponent<WeaponImpacts>();
  frame();

  struct Case {
    bool metal;
    const char* effect;
  };
  for (Case c : {Case{true, "Sparks"}, Case{false, "Dust"}}) {
    SCOPED_TRACE(c.effect);
    GameObject& wall = engine.createObject("Wall");
    // The wall is 4 high and centred at 1.6, so it spans -0.4 to 3.6 in height.
    wall.transform().setLocalPosition({0, 1.6f, 6});
    wall.addComponent<BoxCollider>().size = {4, 4, 1};
    // The second wall gets no MaterialType at all, which must lead to the default effect.
    if (c.metal) wall.addComponent<MaterialType>().setMaterialType(MaterialType::MaterialTypeEnum::Metall);
    frame();
    ASSERT_TRUE(rifle.fire());
    // The spawned effect is found under its template's name.
    GameObject* effect = engine.find(c.effect);
    ASSERT_NE(effect, nullptr);
    // The wall's centre is at z = 6 and it is 1 deep, so the shot lands on the near face at 5.5.
    EXPECT_NEAR(effect->transform().position().z, 5.5f, 1e-3f);
    // Wall and effect are removed before the next round, so that it strikes its own wall and finds
    // its own effect.
    engine.destroy(wall);
    engine.destroy(*effect);
    run(0.5);
  }
}

TEST_F(LevelPiecesTest, TheHandsFollowTheirPointsAtEachIKPass) {
  GameObject& model = engine.createObject("Model");
  auto& animator = model.addComponent<Animator>();
  auto& ik = model.addComponent<AnimatorIK>();
  GameObject& left = engine.createObject("LeftHand");
  GameObject& right = engine.createObject("RightHand");
  ik.leftHandPos = Handle<GameObject>(&left);
  ik.rightHandPos = Handle<GameObject>(&right);
  // One frame runs with the points at their starting place and another after they move, so targets
  // read only once at the start would fail the checks.
  frame();
  left.transform().setLocalPosition({-0.3f, 1.2f, 0.4f});
  right.transform().setEulerAngles({0, 90, 0});
  frame();
  EXPECT_EQ(animator.ikTarget(IKGoal::LeftHand).position, left.transform().position());
  EXPECT_EQ(animator.ikTarget(IKGoal::RightHand).rotation, right.transform().rotation());
  // The feet are included although the component has points for the hands only: all four goals get
  // full weight.
  for (IKGoal goal : {IKGoal::LeftHand, IKGoal::RightHand, IKGoal::LeftFoot, IKGoal::RightFoot}) {
    EXPECT_EQ(animator.ikTarget(goal).positionWeight, 1.0f);
    EXPECT_EQ(animator.ikTarget(goal).rotationWeight, 1.0f);
  }
}

TEST_F(LevelPiecesTest, ReachingAnEdgeOpensItsClimbAndA2DFallIsSentBackToItsRespawnPoint) {
  GameObject& edge = engine.createObject("Edge");
  edge.addComponent<BoxCollider>().isTrigger = true;
  GameObject& climb = engine.createObject("Climb");
  climb.transform().setLocalPosition({0, 5, 0});
  auto& climbTrigger = climb.addComponent<BoxCollider>();
  climbTrigger.isTrigger = true;
  // The climb starts closed; touching the edge is what has to enable it.
  climbTrigger.setEnabled(false);
  edge.addComponent<EdgeClimbTriggerActivate>().triggerToActivate = Handle<BoxCollider>(&climbTrigger);

  GameObject& pit = engine.createObject("Pit");
  pit.transform().setLocalPosition({20, 0, 0});
  auto& pitTrigger = pit.addComponent<BoxCollider>();
  // The pit is a 2D trigger and the ball below has a 2D collider, while the edge and the climber
  // are both 3D.
  pitTrigger.isTrigger = pitTrigger.is2D = true;
  GameObject& node = engine.createObject("RespawnNode");
  node.transform().setLocalPosition({20, 10, 0});
  pit.addComponent<Respawn>().RespawnNode = Handle<GameObject>(&node);

  GameObject& ball = engine.createObject("Ball");
  // Ball and climber both start at z = -5, away from the edge and the pit, so the first run shows
  // that nothing opens by itself.
  ball.transform().setLocalPosition({0, 0, -5});
  ball.addComponent<SphereCollider>().is2D = true;
  ball.addComponent<Rigidbody>();
  GameObject& climber = engine.createObject("Climber");
  climber.transform().setLocalPosition({0, 0, -5});
  climber.addComponent<SphereCollider>();
  climber.addComponent<Rigidbody>();
  run(0.1);
  EXPECT_FALSE(climbTrigger.enabled());
  climber.transform().setPosition({0, 0, 0});
  ball.transform().setPosition({20, 0, 0});
  run(0.1);
  EXPECT_TRUE(climbTrigger.enabled());
  // The ball must be at the node, (20, 10, 0), and no longer in the pit at (20, 0, 0).
  EXPECT_EQ(ball.transform().position(), node.transform().position());
}

// Every scene-configured field of the combat pieces, as a scene file names it.
constexpr const char* kScene = R"({"objects": [
  {"id": "point", "name": "Point"},
  {"id": "rocket", "name": "Rocket", "active": false, "components": [{"type": "Rigidbody"},
    {"type": "MissileAddForce", "fields": {"particleEffect": "@point", "missileModel": "@point", "velocity": 800,
      "isDisableMissile": false}}, {"type": "GrenadeObject", "fields": {"isMissile": true, "fuseTimeAmt": 2.5}}]},
  {"id": "hud", "name": "Hud", "components": [{"type": "Button"}, {"type": "ParticleEffect"}, {"type": "Animator"},
    {"type": "Text"}, {"type": "Image"}]},
  {"id": "launcher", "name": "Launcher", "active": false, "components": [{"type": "Weapon", "fields": {
    "weaponNumber": 5, "nonReloadable": true, "firedByGame": true}},
    {"type": "RocketLauncher", "fields": {"fireButton": "@hud", "dummyFireButton": "@point", "AutoFireBtn": "@point",
      "dustParticleSystem": "@hud", "missile": "@rocket", "spawnPoint": "@point",
      "rocketLauncherWeaponBehaviour": "@launcher", "rocketLauncherAnim": "@hud", "nextFireTime": 1.5}}]},
  {"id": "box", "name": "GrenadeBox", "tag": "Usable", "components": [
    {"type": "AmmoPickup", "fields": {"weaponNumber": 9, "objectPoolIndex": 2, "removeOnUse": false,
      "pickupSound": "clip:reward", "fullSound": "clip:weapon_full", "ammoToAdd": 2, "pickupButton": "@point"}}]},
  {"id": "bullets", "name": "Bullets", "tag": "pickupbullets", "components": [
    {"type": "BulletsAllpickup", "fields": {"ammoToAdd": 30, "pickupSound": "clip:terminal_hacked"}}]},
  {"id": "coin", "name": "Coin", "tag": "pickupcoins", "components": [{"type": "CoinPickup"},
    {"type": "PickupCoins", "fields": {"CoinstoAdd": 25, "removeOnUse": true}}]},
  {"id": "fighter", "name": "Fighter", "active": false, "components": [{"type": "CustomAIController", "fields": {
    "playerIcon": "@hud", "playerFlag": "@hud", "healthBarFiller": "@hud", "nametext": "@hud",
    "playerName": "Rook", "factionNumber": 1, "healthCanvas": "@point"}},
    {"type": "AnimatorIK", "fields": {"leftHandPos": "@point", "rightHandPos": "@point"}}]},
  {"id": "edge", "name": "Edge", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
    {"type": "EdgeClimbTriggerActivate", "fields": {"triggerToActivate": "@edge"}},
    {"type": "Respawn", "fields": {"RespawnNode": "@point"}}]},
  {"id": "wall", "name": "Wall", "components": [{"type": "MaterialType", "fields": {"TypeOfMaterial": 6}},
    {"type": "ImpactEffects"}, {"type": "WeaponImpacts"}]}
]})";

TEST_F(LevelPiecesTest, EveryPieceLoadsWithItsFieldsFromAScene) {
  TempDir dir;
  // The temporary stream closes at the end of this statement, so the scene is complete on disk
  // before it is loaded.
  std::ofstream(dir / "combat.json") << kScene;
  engine.loadSceneFile(dir / "combat.json", {7, "Combat"});
  // The true argument lets the search include inactive objects; the launcher, rocket and fighter
  // are all marked inactive in the scene.
  auto* launcher = engine.findFirstObjectOfType<RocketLauncher>(true);
  ASSERT_NE(launcher, nullptr);
  EXPECT_FLOAT_EQ(launcher->nextFireTime, 1.5f);
  // The field names "@launcher", the object's own id, and must resolve to the Weapon component on
  // it, where firedByGame is set.
  EXPECT_TRUE(launcher->rocketLauncherWeaponBehaviour->firedByGame);
  auto* box = engine.findFirstObjectOfType<AmmoPickup>();
  EXPECT_EQ(box->weaponNumber, 9);
  EXPECT_FALSE(box->removeOnUse);
  // The "clip:" prefix in the scene marks a sound reference and is not part of the clip's name.
  EXPECT_EQ(box->fullSound->name, "weapon_full");
  EXPECT_EQ(engine.findFirstObjectOfType<PickupCoins>()->CoinstoAdd, 25);
  EXPECT_EQ(engine.findFirstObjectOfType<CustomAIController>(true)->factionNumber, 1);
  EXPECT_FLOAT_EQ(engine.findFirstObjectOfType<MissileAddForce>(true)->velocity, 800.0f);
  // The scene stores the number 6, which stands for Concrete.
  EXPECT_EQ(engine.findFirstObjectOfType<MaterialType>()->materialType(), MaterialType::MaterialTypeEnum::Concrete);
}

TEST_F(LevelPiecesTest, AMaterialNumberOutsideTheTenIsASceneErrorNamingWhere) {
  TempDir dir;
  // Valid numbers run from 0 to 9, so 12 must be refused while loading.
  std::ofstream(dir / "bad.json") << R"({"objects": [{"id": "wall", "name": "Wall", "components": [
    {"type": "MaterialType", "fields": {"TypeOfMaterial": 12}}]}]})";
  try {
    engine.loadSceneFile(dir / "bad.json", {7, "Bad"});
    // Reached only if the load did not throw; FAIL records the failure and returns from the test.
    FAIL() << "accepted material 12";
  } catch (const SceneError& error) {
    // The message has to lead to the mistake by file, object, and component with field, along with
    // the value and the allowed range.
    EXPECT_THAT(error.what(), HasSubstr("bad.json"));
    EXPECT_THAT(error.what(), HasSubstr("Wall"));
    EXPECT_THAT(error.what(), HasSubstr("MaterialType.TypeOfMaterial: 12 is not a material (0 Plaster to 9 Water)"));
  }
}

}  // namespace
}  // namespace iw::test
