/*
 * Fires the slow-motion bullet in a small hand-built scene and follows it frame by frame.
 * ShootActionBullet on the controller switches on the camera rig, the time-scale holder and the
 * bullet; the engine's ticks then speed the bullet up, slow time near the target and land the hit.
 * The tests read the bullet, the engine's time scale and the enemy's recorded hits between ticks.
 * SetUp has to wire the controller before it is activated.
 */
#include <gtest/gtest.h>

#include "combat/Bullet.h"
#include "combat/BulletCamController.h"
#include "combat/TimeScaleController.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/world/Camera.h"
#include "kit/BodyPart.h"

namespace BulletActionCam {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The rig of a gameplay scene: controller, time-scale holder, bullet, camera, blood, one enemy.
class BulletCamTest : public ::testing::Test {
 protected:
  // The controller's object stays inactive while its handles are filled in and is activated last,
  // so its components first run with every reference set. The closing tick gives them a frame
  // before a test shoots.
  void SetUp() override {
    iw::GameObject& holder = engine.createObject("TimeScale");
    holder.setActive(false);
    timeScale = &holder.addComponent<TimeScaleController>();

    iw::GameObject& bulletObject = engine.createObject("Bullet");
    bulletObject.setActive(false);
    bulletObject.addComponent<iw::SphereCollider>().radius = 0.05f;
    bulletObject.addComponent<iw::Rigidbody>();
    bullet = &bulletObject.addComponent<Bullet>();

    rig = &engine.createObject("CameraRig");
    rig->setActive(false);
    camera = &engine.createObject("Camera", &rig->transform()).addComponent<iw::Camera>();
    blood = &engine.createObject("Blood");
    blood->setActive(false);
    start = &engine.createObject("BulletStart");

    iw::GameObject& enemy = engine.createObject("Enemy");
    enemy.transform().setLocalPosition({0, 0, 100});
    fighter = &enemy.addComponent<iw::kit::CharacterDamage>();
    fighter->hitPoints = 500.0f;
    iw::GameObject& chest = engine.createObject("Chest", &enemy.transform());
    // A 1 unit cube centred on the enemy at z = 100, so the bullet meets its near face at 99.5.
    chest.addComponent<iw::BoxCollider>().size = {1, 1, 1};
    // Links the chest to the enemy's damage component, so a strike on the chest is recorded by
    // fighter.
    chest.addComponent<iw::kit::BodyPart>().character = iw::Handle<iw::kit::CharacterDamage>(fighter);

    iw::GameObject& controllerObject = engine.createObject("BulletCam");
    controllerObject.setActive(false);
    controllerObject.addComponent<iw::AudioPlayer>();
    controller = &controllerObject.addComponent<BulletCamController>();
    controller->bullet = iw::Handle<Bullet>(bullet);
    controller->timeScaleController = iw::Handle<TimeScaleController>(timeScale);
    controller->cameraObj = iw::Handle<iw::GameObject>(rig);
    controller->camStartingPoint = iw::Handle<iw::GameObject>(start);
    controller->bloodEffect = iw::Handle<iw::GameObject>(blood);
    controller->bulletStartingPoint = iw::Handle<iw::GameObject>(start);
    controller->fireAudioClip = engine.audio().clip("gun_shot");
    controllerObject.setActive(true);
    // The first test expects the camera's culling mask to take this same value.
    bullet->layerMask = 0b100;
    engine.tick(kFrame);
  }
  // CalculateRemainingDistance gives the squared distance, hence the root.
  float remaining() const { return std::sqrt(bullet->CalculateRemainingDistance()); }

  iw::Engine engine;
  // This and the pointers below refer to objects made by engine and are valid only while it lives.
  TimeScaleController* timeScale = nullptr;
  Bullet* bullet = nullptr;
  iw::GameObject* rig = nullptr;
  iw::Camera* camera = nullptr;
  iw::GameObject* blood = nullptr;
  iw::GameObject* start = nullptr;
  iw::kit::CharacterDamage* fighter = nullptr;
  BulletCamController* controller = nullptr;
};

TEST_F(BulletCamTest, TheShotRampsUpSlowsTimeNearTheTargetAndStrikesOnce) {
  controller->ShootActionBullet(start->transform(), {0, 0, 100});
  EXPECT_TRUE(controller->bulletCamEnabled);
  EXPECT_TRUE(rig->activeSelf());
  EXPECT_TRUE(timeScale->gameObject().activeSelf());
  EXPECT_EQ(engine.audio().journal().back().clip, "gun_shot");

  std::vector<float> speeds;
  float remainingAtSlowdown = -1.0f;
  // The bullet's object is deactivated at the end of the flight; the frame limit stops the loop if
  // that never happens.
  for (int frame = 0; frame < 5000 && bullet->gameObject().activeSelf(); ++frame) {
    engine.tick(kFrame);
    float speed = glm::length(bullet->rigidBody->velocity);
    // Stores a speed only when it changes. The opening 0 counts only once temp has begun to grow,
    // so the time before the ramp adds nothing.
    if (speeds.empty() ? speed == 0.0f && bullet->temp > 0.0f : speed != speeds.back()) speeds.push_back(speed);
    if (remainingAtSlowdown < 0.0f && engine.time().timeScale == 0.1f) remainingAtSlowdown = remaining();
  }
  ASSERT_EQ(speeds.size(), 101u);  // 0, 0.5, ... 50
  EXPECT_FLOAT_EQ(speeds.back(), 50.0f);
  EXPECT_EQ(camera->cullingMask, 0b100u);
  // The distance is read after the tick that slowed time. At speed 50 a full frame covers about
  // 0.83, so the window leaves room for the step that crosses the threshold.
  EXPECT_GT(remainingAtSlowdown, 6.0f);
  EXPECT_LE(remainingAtSlowdown, 7.08f);

  // Stops the test here if there was no hit, since hit(0) is read next.
  ASSERT_EQ(fighter->hitCount(), 1u);
  EXPECT_FLOAT_EQ(fighter->hit(0).info.amount, 200.0f);
  EXPECT_TRUE(fighter->hit(0).info.fromPlayer);
  EXPECT_FALSE(fighter->hit(0).info.explosion);
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  EXPECT_TRUE(blood->activeSelf());
  // 31 frames are about 0.517 s, just over the half second.
  for (int i = 0; i < 31; ++i) engine.tick(kFrame);
  EXPECT_FALSE(blood->activeSelf());  // half a second of real time later
}

TEST_F(BulletCamTest, ASecondRequestIsIgnored) {
  controller->ShootActionBullet(start->transform(), {0, 0, 100});
  // Lets the first shot get under way, so a restart by the second request would show in temp as
  // well as in the target.
  for (int i = 0; i < 10; ++i) engine.tick(kFrame);
  float temp = bullet->temp;
  controller->ShootActionBullet(start->transform(), {0, 0, 50});
  EXPECT_EQ(bullet->targetPoint, iw::Vector3(0, 0, 100));
  EXPECT_EQ(bullet->temp, temp);
}

TEST_F(BulletCamTest, AZeroLengthShotNeverSlowsTime) {
  controller->ShootActionBullet(start->transform(), start->transform().position());
  // Start and target coincide, so normalising the difference would divide by zero; the direction
  // must be exactly zero.
  EXPECT_EQ(bullet->direction, iw::Vector3(0.0f));
  EXPECT_EQ(bullet->totalDistance, 0.0f);
  // 300 frames are 5 seconds, during which time must keep its normal speed and the bullet its
  // place.
  for (int i = 0; i < 300; ++i) engine.tick(kFrame);
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  EXPECT_EQ(bullet->transform().position(), start->transform().position());
}

}  // namespace
}  // namespace BulletActionCam
