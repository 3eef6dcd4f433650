/*
 * Stages the finishing shot. The first call to ShootActionBullet swaps the normal view for the
 * rig's camera, dummy gun and bullet, and sets bulletCamEnabled, which turns away further shots
 * while it is set. Blood, sound and time scale are separate calls, each skipping its work when the
 * handle it depends on is empty.
 */
#include "combat/BulletCamController.h"

#include "combat/Bullet.h"
#include "combat/TimeScaleController.h"
#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"

namespace BulletActionCam {

thread_local iw::Handle<BulletCamController> BulletCamController::Instance;

namespace {
// The handle is static and so belongs to no single controller; the registered reset empties it.
const bool kReset = iw::registerClassStateReset([] { BulletCamController::Instance = {}; });
}

void BulletCamController::reflect(iw::FieldList<BulletCamController>& f) {
  f.field("bullet", &BulletCamController::bullet)
      .field("timeScaleController", &BulletCamController::timeScaleController, iw::kFieldRequired)
      .field("cameraObj", &BulletCamController::cameraObj)
      .field("objectsToDisable", &BulletCamController::objectsToDisable)
      .field("camStartingPoint", &BulletCamController::camStartingPoint)
      .field("bloodEffect", &BulletCamController::bloodEffect)
      .field("sniperDummyGun", &BulletCamController::sniperDummyGun)
      .field("bulletStartingPoint", &BulletCamController::bulletStartingPoint)
      .field("fireAudioClip", &BulletCamController::fireAudioClip);
}

void BulletCamController::awake() {
  // The first controller keeps Instance; a later one destroys its own object and leaves the handle
  // alone.
  if (Instance && Instance.get() != this) {
    engine().destroy(gameObject());
  } else {
    Instance = iw::Handle<BulletCamController>(this);
  }
  audioSource = iw::Handle<iw::AudioPlayer>(getComponent<iw::AudioPlayer>());
}

void BulletCamController::ShootActionBullet(const iw::Transform& gunPoint, iw::Vector3 hitPoint) {
  if (bulletCamEnabled) return;
  // The dummy gun takes the real gun's pose before it is switched on, so it does not show at its
  // old place.
  if (sniperDummyGun) {
    sniperDummyGun->transform().setPosition(gunPoint.position());
    sniperDummyGun->transform().setEulerAngles(gunPoint.eulerAngles());
    sniperDummyGun->setActive(true);
  }
  ActivateObjects(false);
  bulletCamEnabled = true;
  if (timeScaleController) timeScaleController->gameObject().setActive(true);
  // Without a bullet there is neither launch nor shot sound, but the view still changes.
  if (bullet) {
    bullet->gameObject().setActive(true);
    // The bullet starts from the rig's own starting point, not from the gun.
    bullet->LaunchBullet(bulletStartingPoint ? bulletStartingPoint->transform() : transform(), hitPoint);
    FireSound();
  }
  if (cameraObj && camStartingPoint) {
    cameraObj->transform().setPosition(camStartingPoint->transform().position());
    cameraObj->transform().setRotation(camStartingPoint->transform().rotation());
    cameraObj->setActive(true);
  }
  // The routine is the holder's, but it is started on this controller.
  if (timeScaleController) startRoutine(timeScaleController->NormalizeTimeScale());
}

void BulletCamController::ShowBloodEffect(iw::Vector3 position) {
  if (!bloodEffect) return;
  bloodEffect->transform().setPosition(position);
  startRoutine(BloodRoutine());
}

iw::Routine BulletCamController::BloodRoutine() {
  bloodEffect->setActive(true);
  // Real time, so slow motion does not stretch the burst: at a time scale of 0.1, half a second of
  // game time would last five real seconds.
  co_await iw::realSeconds(0.5);
  // The object may have been destroyed during the wait, so the handle is tested again.
  if (bloodEffect) bloodEffect->setActive(false);
}

void BulletCamController::SlowDownTime(float value) {
  // The holder only acts as a switch here; the scale itself is set on the engine.
  if (timeScaleController) engine().setTimeScale(value);
}

void BulletCamController::SetTimeToNormal() {
  if (timeScaleController) engine().setTimeScale(1.0f);
}

void BulletCamController::ActivateObjects(bool state) {
  for (const iw::Handle<iw::GameObject>& object : objectsToDisable) {
    if (object) object->setActive(state);
  }
}

void BulletCamController::FireSound() {
  if (audioSource && fireAudioClip) audioSource->playOneShot(*fireAudioClip, 1.0f);
}

}  // namespace BulletActionCam
