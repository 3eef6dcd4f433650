#pragma once
// The finishing shot's entry point: hides the normal view, launches the visible bullet from the
// rig's starting point to the point hit, owns the blood burst and the shot sound, and sets the game
// time scale while its time-scale holder is set. Runs once per scene.
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Behaviour.h"

namespace BulletActionCam {

class Bullet;
class TimeScaleController;

class BulletCamController : public iw::Behaviour {
 public:
  static thread_local iw::Handle<BulletCamController> Instance;

  iw::Handle<Bullet> bullet;
  iw::Handle<TimeScaleController> timeScaleController;
  iw::Handle<iw::GameObject> cameraObj;
  bool bulletCamEnabled = false;
  std::vector<iw::Handle<iw::GameObject>> objectsToDisable;
  iw::Handle<iw::GameObject> camStartingPoint;
  iw::Handle<iw::GameObject> bloodEffect;
  iw::Handle<iw::GameObject> sniperDummyGun;
  iw::Handle<iw::GameObject> bulletStartingPoint;
  iw::ClipRef fireAudioClip = nullptr;
  iw::Handle<iw::AudioPlayer> audioSource;

  void awake() override;

  void ShootActionBullet(const iw::Transform& gunPoint, iw::Vector3 hitPoint);
  void ShowBloodEffect(iw::Vector3 position);
  void SlowDownTime(float value);
  void SetTimeToNormal();
  void ActivateObjects(bool state);
  void FireSound();

  static void reflect(iw::FieldList<BulletCamController>& f);

 private:
  iw::Routine BloodRoutine();
};

}  // namespace BulletActionCam
