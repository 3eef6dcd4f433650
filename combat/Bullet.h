#pragma once
// The finishing shot's visible bullet: speeds up by 0.5 units a second on every frame up to
// `bulletSpeed`, slows game time as it closes in, and on striking an enemy body part deals 200
// damage once, shows the blood burst, restores normal time and hides itself.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FieldCodecs.h"

namespace BulletActionCam {

class Bullet : public iw::Behaviour {
 public:
  float bulletSpeed = 50.0f;
  iw::Handle<iw::GameObject> bulletMuzzleFlash;
  float slowMotionSpeed = 0.1f;
  iw::Handle<iw::GameObject> mainCamTransform;
  iw::Handle<iw::Rigidbody> rigidBody;
  iw::Vector3 direction{0.0f};
  iw::Vector3 targetPoint{0.0f};
  float totalDistance = 0.0f;
  float temp = 0.0f;
  std::uint32_t layerMask = 0xffffffffu;

  void awake() override;
  void onCollisionEnter(const iw::Collision& collision) override;

  void LaunchBullet(const iw::Transform& startPoint, iw::Vector3 hitPoint);
  float CalculateTotalDistance() const;
  // The squared distance to the target (no square root).
  float CalculateRemainingDistance() const;

  static void reflect(iw::FieldList<Bullet>& f) {
    f.field("bulletSpeed", &Bullet::bulletSpeed)
        .field("bulletMuzzleFlash", &Bullet::bulletMuzzleFlash)
        .field("slowMotionSpeed", &Bullet::slowMotionSpeed, iw::kSpeeds)
        .field("layerMask", &Bullet::layerMask);
  }

 private:
  iw::Routine MuzzleFlash();
  iw::Routine Movement();
  iw::Routine SlowMotion();
};

}  // namespace BulletActionCam
