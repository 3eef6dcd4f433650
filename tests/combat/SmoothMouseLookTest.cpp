/*
 * Feeds look drags to a camera one frame at a time and reads back its yaw and pitch. A drag is
 * queued in the touch controls and used by the next tick, where it is scaled by the sensitivity of
 * 4, limited and smoothed. The target assist picks a fighter from the registry and keeps it in
 * `closestEnemy` until a fast drag or its switch releases it. That switch lives in static
 * configuration, so the assist tests set it themselves before they begin.
 */
#include <gtest/gtest.h>

#include "combat/SmoothMouseLook.h"
#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "kit/PlayerCharacter.h"
#include "kit/TouchControls.h"
#include "profile/GameConfiguration.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class SmoothMouseLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    camera = &engine.createObject("Camera");
    camera->transform().setLocalPosition({0, 1.5f, 0});
    look = &camera->addComponent<SmoothMouseLook>();
    // The same 1.0 that `enemyAt` takes off the camera's height of 1.5 when it places an enemy.
    look->heightValue = 1.0f;
    look->rangeTargetAssist = 100.0f;
    registry = &engine.createObject("Registry").addComponent<iw::kit::FighterRegistry>();
    look->npcRegistry = iw::Handle<iw::kit::FighterRegistry>(registry);
    // Puts the kit's last camera move before the clock starts, so smoothing is on by default. A
    // test that wants the target orientation at once sets this to the current time or later.
    look->playerMovedTime = -1.0f;
    engine.tick(kFrame);
  }
  void frame(iw::Vector2 drag = {0, 0}) {
    touch.addLook(drag);
    engine.tick(kFrame);
  }
  // The engine reports angles from 0 to 360; turning 350 into -10 lets the tests compare with
  // signed limits.
  float pitch() const {
    float x = camera->transform().eulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
  }
  float yaw() const {
    float y = camera->transform().eulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
  }
  // An enemy 20 m away, `degrees` to the right of the view, with a body tagged "Flesh".
  iw::kit::CharacterDamage& enemyAt(float degrees) {
    iw::GameObject& enemy = engine.createObject("Enemy");
    float radians = glm::radians(degrees);
    // Forward is +z, so sine gives the sideways part and cosine the distance ahead: 15 degrees
    // puts the enemy at about x = 5.2, z = 19.3.
    enemy.transform().setLocalPosition({20.0f * std::sin(radians), 1.5f - 1.0f, 20.0f * std::cos(radians)});
    enemy.setTag("Flesh");
    auto& body = enemy.addComponent<iw::CapsuleCollider>();
    body.radius = 0.4f;
    body.height = 4.0f;
    auto& damage = enemy.addComponent<iw::kit::CharacterDamage>();
    // The assist looks for enemies through the registry, so the fighter is entered there by hand.
    registry->join(damage);
    return damage;
  }

  iw::Engine engine;
  iw::kit::TouchControls& touch = iw::kit::TouchControls::of(engine);
  iw::GameObject* camera = nullptr;
  SmoothMouseLook* look = nullptr;
  iw::kit::FighterRegistry* registry = nullptr;
};

// Whole turns are removed first, then the limits apply. -370 becomes -10 and not 350, while 100
// has no full turn to lose and is cut to 85.
TEST(SmoothMouseLookClamp, KeepsTheSignOfTheRemainder) {
  EXPECT_FLOAT_EQ(SmoothMouseLook::ClampAngle(-370.0f, -360.0f, 360.0f), -10.0f);
  EXPECT_FLOAT_EQ(SmoothMouseLook::ClampAngle(370.0f, -360.0f, 360.0f), 10.0f);
  EXPECT_FLOAT_EQ(SmoothMouseLook::ClampAngle(100.0f, -85.0f, 85.0f), 85.0f);
}

// The first frame locks the cursor, so the release under the pause is a real change. The rotation
// is compared exactly, since a paused frame must not touch it even with a drag waiting.
TEST_F(SmoothMouseLookTest, APausedGameLeavesTheViewAloneAndFreesTheCursor) {
  frame({1, 0});
  EXPECT_TRUE(touch.cursorLocked);
  iw::Quaternion before = camera->transform().rotation();
  engine.setTimeScale(0.0f);
  frame({5, 5});
  EXPECT_EQ(camera->transform().rotation(), before);
  EXPECT_FALSE(touch.cursorLocked);
  EXPECT_TRUE(touch.cursorVisible);
}

// A drag of 2.5 at sensitivity 4 asks for 10 degrees, and 35% of that is 3.5. The second drag
// raises the wanted yaw to 20, which is reached at once because smoothing is skipped.
TEST_F(SmoothMouseLookTest, SmoothingMovesThirtyFivePercentAFrameAtSixtyFramesASecond) {
  frame({2.5f, 0});  // 10 degrees of yaw wanted
  EXPECT_NEAR(yaw(), 3.5f, 0.05f);
  look->playerMovedTime = static_cast<float>(engine.time().time);
  frame({2.5f, 0});  // the kit just moved the camera: no smoothing
  EXPECT_NEAR(yaw(), 20.0f, 0.05f);
}

// Twenty drags ask for 20 x 5 x 4 = 400 degrees and stop at 85. Recoil of 10 would make 95, so the
// limit has to hold for the sum and not just for the dragged part.
TEST_F(SmoothMouseLookTest, PitchStaysWithinTheLimitsWithRecoilAndInvertsOnRequest) {
  look->playerMovedTime = 1e9f;  // take the target orientation at once
  for (int i = 0; i < 20; ++i) frame({0, 5});
  EXPECT_NEAR(look->rotationY, 85.0f, 1e-3f);
  look->recoilY = 10.0f;
  frame({0, 5});
  EXPECT_LE(look->inputY, 85.0f + 1e-3f);
  EXPECT_LE(std::fabs(pitch()), 85.0f + 1e-2f);

  float y = look->rotationY;
  look->invertVerticalLook = true;
  // The view rests at its upper limit, where an uninverted drag this way could not move it, so a
  // lower value shows the inversion.
  frame({0, 1});
  EXPECT_LT(look->rotationY, y);
}

TEST_F(SmoothMouseLookTest, TheAssistLocksWithinTwentyDegreesAndAFastDragReleasesIt) {
  GameConfiguration::SetTargetAssist(1);
  iw::kit::CharacterDamage& wide = enemyAt(25.0f);
  frame();
  EXPECT_FALSE(look->closestEnemy);
  registry->leave(wide);
  engine.destroy(wide.gameObject());
  frame();

  // Resets the best distance so far, so the new enemy at 20 m counts as closer.
  look->closestDistanceToEnemy = std::numeric_limits<float>::infinity();
  iw::kit::CharacterDamage& near = enemyAt(15.0f);
  frame();
  EXPECT_EQ(look->closestEnemy.get(), &near);
  EXPECT_TRUE(look->isAutoAiming);
  frame({1, 0});  // 1 x sensitivity 4 is at least 2: too fast for the assist
  EXPECT_FALSE(look->closestEnemy);
  EXPECT_FALSE(look->isAutoAiming);
}

TEST_F(SmoothMouseLookTest, FlippingTheAssistSwitchDropsTheLockEvenUnderAPause) {
  GameConfiguration::SetTargetAssist(1);
  enemyAt(10.0f);
  frame();
  ASSERT_TRUE(look->closestEnemy);
  engine.setTimeScale(0.0f);
  GameConfiguration::SetTargetAssist(0);  // off and on again on the pause panel
  // The off state needs a frame of its own to be noticed; two writes in a row would look like no
  // change.
  frame();
  GameConfiguration::SetTargetAssist(1);
  frame();
  EXPECT_FALSE(look->closestEnemy);
}

TEST(SmoothMouseLookSight, ZoomingScalesTheEffectiveSensitivity) {
  iw::Engine engine;
  iw::GameObject& player = engine.createObject("Player");
  // The player stays inactive while it is put together, so its components wake up with the
  // inventory and rifle already in place.
  player.setActive(false);
  auto& inventory = player.addComponent<iw::kit::WeaponInventory>();
  auto& rifle = engine.createObject("Rifle", &player.transform()).addComponent<iw::kit::Weapon>();
  rifle.zoomFOV = 30.0f;
  auto& character = player.addComponent<iw::kit::PlayerCharacter>();
  character.inventory = iw::Handle<iw::kit::WeaponInventory>(&inventory);
  player.setActive(true);
  auto& look = engine.createObject("Camera").addComponent<SmoothMouseLook>();
  engine.tick(kFrame);
  character.setZoom(true);  // 30 of the default 60 degrees: half the sensitivity
  // 30 / 60 of the normal sensitivity of 4 is 2; leaving the zoom brings back the full 4.
  EXPECT_FLOAT_EQ(look.sensitivityAmt, 2.0f);
  character.setZoom(false);
  EXPECT_FLOAT_EQ(look.sensitivityAmt, 4.0f);
}

}  // namespace
