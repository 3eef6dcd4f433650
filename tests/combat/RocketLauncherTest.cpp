/*
 * Puts a rocket launcher in the player's hands and checks what presses on the fire button do to
 * rockets, ammo and the HUD. A shot spawns a rocket from the template, uses one round and sets
 * `isFire`, and the look-alike replaces the real button until the pause is over. Selecting or
 * putting away the launcher changes the HUD as well, without waiting for a frame. The tests
 * therefore select the launcher first and then press, running frames so that the press is seen.
 */
#include <gmock/gmock.h>

#include "CombatScene.h"
#include "combat/MissileAddForce.h"
#include "combat/RocketLauncher.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/world/ParticleEffect.h"
#include "kit/TouchControls.h"

namespace iw::test {
namespace {

constexpr int kRifle = 0, kLauncher = 5;

// The player holding a rocket launcher (weapon 5, beside a rifle) wired to the HUD's fire button,
// its look-alike and the auto-fire toggle; rockets from a template with a warhead and an explosion.
class RocketLauncherTest : public ::testing::Test, protected CombatScene {
 protected:
  void SetUp() override {
    // Set before the player is created, so the player starts with auto-fire on and the first test
    // can see it being turned off.
    engine.prefs().setInt("Autoshoot", 1);
    player = &addPlayer();
    addWeapon(*player, kRifle).haveWeapon = true;
    weapon = &addWeapon(*player, kLauncher);
    weapon->nonReloadable = weapon->firedByGame = weapon->haveWeapon = true;
    // Three rounds cover the two shots that the longest test fires, so an empty launcher occurs
    // only where a test sets it.
    weapon->ammo = 3;
    weapon->maxAmmo = 5;
    GameObject& muzzle = engine.createObject("Muzzle", &weapon->transform());
    muzzle.transform().setLocalPosition({0.0f, 0.6f, 0.3f});       // inside the player's capsule
    // The -90 here and the 90 the rocket is turned by cancel out, so it faces along the launcher's
    // own +z.
    muzzle.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});  // rockets leave turned (90, 0, 0) from it

    launcher = &weapon->gameObject().addComponent<RocketLauncher>();
    launcher->rocketLauncherWeaponBehaviour = Handle<kit::Weapon>(weapon);
    launcher->spawnPoint = Handle<GameObject>(&muzzle);
    launcher->missile = Handle<GameObject>(&rocketTemplate());
    // The pause after a shot, in seconds; the run lengths in the reload test add up to it.
    launcher->nextFireTime = 1.5f;
    fireButton = &engine.createObject("FireButton").addComponent<Button>();
    launcher->fireButton = Handle<Button>(fireButton);
    dummy = &engine.createObject("DummyFireButton");
    dummy->setActive(false);
    launcher->dummyFireButton = Handle<GameObject>(dummy);
    autoFire = &engine.createObject("AutoFireButton");
    launcher->AutoFireBtn = Handle<GameObject>(autoFire);
    dust = &engine.createObject("Dust").addComponent<ParticleEffect>();
    // A looping effect does not end by itself, so finding it stopped means the launcher stopped
    // it.
    dust->loop = true;
    launcher->dustParticleSystem = Handle<ParticleEffect>(dust);
    animator = &weapon->gameObject().addComponent<Animator>();
    launcher->rocketLauncherAnim = Handle<Animator>(animator);
    frame();
    // Each test begins with the rifle in hand, which makes selecting the launcher a real change of
    // weapon.
    player->inventory->selectWeapon(kRifle);
    frame();
  }
  GameObject& rocketTemplate() {
    GameObject& rocket = makeTemplate("Rocket");
    rocket.addComponent<SphereCollider>().radius = 0.1f;
    rocket.addComponent<Rigidbody>();
    rocket.addComponent<MissileAddForce>().velocity = 250.0f;  // 5 units a second
    return rocket;
  }
  // One frame with the button down and one after its release, so a call moves time on by two
  // frames.
  void press() {
    touch.pressButton(RocketLauncher::kFireButton);
    frame();
    touch.releaseButton(RocketLauncher::kFireButton);
    frame();
  }
  // Counts root objects only, so a rocket still attached to the muzzle would be missed. The
  // comparison adds 0 or 1 for each root. The expected counts rely on the template itself not
  // being among the roots.
  std::size_t rockets() const {
    std::size_t count = 0;
    for (Transform* root : engine.rootTransforms()) {
      count += root->gameObject().getComponent<MissileAddForce>() != nullptr;
    }
    return count;
  }
  // The fire button as the HUD shows it: the real one (true) or the look-alike in its place (false).
  void expectFireButton(bool ready) const {
    EXPECT_EQ(fireButton->enabled(), ready);
    EXPECT_EQ(dummy->activeSelf(), !ready);
  }

  // Base classes are built before members, so the engine from CombatScene already exists when this
  // line runs.
  kit::TouchControls& touch = kit::TouchControls::of(engine);
  kit::PlayerCharacter* player = nullptr;
  kit::Weapon* weapon = nullptr;
  RocketLauncher* launcher = nullptr;
  Button* fireButton = nullptr;
  GameObject* dummy = nullptr;
  GameObject* autoFire = nullptr;
  ParticleEffect* dust = nullptr;
  Animator* animator = nullptr;
};

// The checks follow the selection with no frame between them, so the change has to happen while
// the weapon is being selected.
TEST_F(RocketLauncherTest, InHandItHidesTheAutoFireToggleAndTurnsAutoFireOff) {
  ASSERT_TRUE(player->autoFire());
  player->inventory->selectWeapon(kLauncher);
  EXPECT_FALSE(autoFire->activeSelf());
  EXPECT_FALSE(player->autoFire());
  expectFireButton(true);
}

TEST_F(RocketLauncherTest, AnEmptyLauncherKeepsTheLookAlikeUpEveryFrameAndFiresNothing) {
  weapon->ammo = 0;
  player->inventory->selectWeapon(kLauncher);
  frame();
  expectFireButton(false);
  fireButton->setEnabled(true);  // something else brings the real button back
  dummy->setActive(false);
  // A single frame has to undo the interference, so the launcher must set the buttons again while
  // it is in hand, not just once when selected.
  frame();
  expectFireButton(false);
  press();
  EXPECT_EQ(rockets(), 0u);
  EXPECT_FALSE(launcher->isFire);
}

// Half a second of holding spans many frames but costs one round, 3 to 2, because the pause begins
// with the first shot. A fresh press inside the pause is ignored as well, not saved up for later.
TEST_F(RocketLauncherTest, OnePressFiresOneRocketAndPressesDuringTheReloadPauseFireNothing) {
  player->inventory->selectWeapon(kLauncher);
  frame();
  touch.pressButton(RocketLauncher::kFireButton);
  run(0.5);  // held: the kit leaves a game-fired weapon alone
  touch.releaseButton(RocketLauncher::kFireButton);
  frame();
  EXPECT_EQ(rockets(), 1u);
  EXPECT_EQ(weapon->ammo, 2);
  EXPECT_TRUE(launcher->isFire);
  expectFireButton(false);
  EXPECT_TRUE(dust->isPlaying());
  EXPECT_TRUE(animator->getBool("Reload"));
  press();
  EXPECT_EQ(rockets(), 1u);
  EXPECT_EQ(weapon->ammo, 2);

  // The 0.5 s of holding, a few single frames and this second together pass the 1.5 s pause.
  run(1.0);  // 1.5 s of game time since the shot
  EXPECT_FALSE(launcher->isFire);
  expectFireButton(true);
  EXPECT_FALSE(dust->isPlaying());
  press();
  EXPECT_EQ(rockets(), 2u);
  EXPECT_EQ(weapon->ammo, 1);
}

TEST_F(RocketLauncherTest, TheRocketLeavesTheMuzzleAlongTheLaunchersAimAndFliesOnItsOwnPastThePlayer) {
  player->inventory->selectWeapon(kLauncher);
  frame();
  press();
  ASSERT_EQ(rockets(), 1u);
  MissileAddForce* rocket = engine.findFirstObjectOfType<MissileAddForce>();
  // Without a parent the rocket does not follow later movements of the player or the launcher.
  EXPECT_EQ(rocket->transform().parent(), nullptr);
  EXPECT_NEAR(glm::length(rocket->transform().forward() - Vector3{0, 0, 1}), 0.0f, 1e-4f);
  // Read after the press, when the rocket may already have moved, so the test compares the
  // distance covered from here: 0.5 s at 5 units a second is 2.5.
  float startZ = rocket->transform().position().z;
  run(0.5);
  // Through the player's own capsule at 5 units a second.
  EXPECT_NEAR(rocket->transform().position().z - startZ, 2.5f, 0.3f);
}

// Putting the launcher away ends the pause at once and undoes the HUD changes. If the buttons
// waited for the pause to run out, the rifle would be left with the look-alike.
TEST_F(RocketLauncherTest, SwitchingAwayDuringTheReloadPauseRestoresTheButtonsAtOnce) {
  player->inventory->selectWeapon(kLauncher);
  frame();
  press();
  ASSERT_TRUE(launcher->isFire);
  player->inventory->selectWeapon(kRifle);
  EXPECT_FALSE(launcher->isFire);
  expectFireButton(true);
  EXPECT_TRUE(autoFire->activeSelf());
  EXPECT_FALSE(dust->isPlaying());

  // Back in hand at once, it is ready to fire again.
  player->inventory->selectWeapon(kLauncher);
  // Far less than 1.5 s has passed since the first shot, so a second rocket proves that the pause
  // was cancelled, not just suspended.
  frame();
  press();
  EXPECT_EQ(rockets(), 2u);
}

}  // namespace
}  // namespace iw::test
