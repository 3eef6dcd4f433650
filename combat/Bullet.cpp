/*
 * Flies a bullet towards a given hit point. LaunchBullet places it, works out direction and total
 * distance, then starts three routines that run side by side for the flash, the acceleration and
 * the slow motion. A collision with a body part that is not friendly ends the flight: it deals the
 * damage, restores normal time and deactivates the object.
 */
#include "combat/Bullet.h"

#include "combat/BulletCamController.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/world/Camera.h"
#include "kit/BodyPart.h"

namespace BulletActionCam {

void Bullet::awake() {
  if (iw::Camera* main = iw::Camera::main(engine())) mainCamTransform = iw::Handle<iw::GameObject>(&main->gameObject());
  rigidBody = iw::Handle<iw::Rigidbody>(getComponent<iw::Rigidbody>());
}

void Bullet::LaunchBullet(const iw::Transform& startPoint, iw::Vector3 hitPoint) {
  transform().setPosition(startPoint.position());
  transform().setRotation(startPoint.rotation());
  // Movement waits 0.05 real seconds before it first sets a velocity, so any left over must be
  // cleared here.
  if (rigidBody) rigidBody->velocity = iw::Vector3{0.0f};
  targetPoint = hitPoint;
  iw::Vector3 toTarget = hitPoint - transform().position();
  float length = glm::length(toTarget);
  // A hit point at the start position gives a zero direction instead of a division by zero;
  // Movement then gives the bullet no speed.
  direction = length > 1e-5f ? toTarget / length : iw::Vector3{0.0f};
  totalDistance = CalculateTotalDistance();
  startRoutine(MuzzleFlash());
  startRoutine(Movement());
  startRoutine(SlowMotion());
}

float Bullet::CalculateTotalDistance() const { return glm::length(transform().position() - targetPoint); }

// Returns the square of the distance, unlike CalculateTotalDistance: 3 units out gives 9.
// SlowMotion's threshold is built on that, so taking the root here would shift it.
float Bullet::CalculateRemainingDistance() const {
  iw::Vector3 d = transform().position() - targetPoint;
  return glm::dot(d, d);
}

iw::Routine Bullet::MuzzleFlash() {
  if (bulletMuzzleFlash) bulletMuzzleFlash->setActive(true);
  co_await iw::realSeconds(1.5);
  if (bulletMuzzleFlash) bulletMuzzleFlash->setActive(false);
}

iw::Routine Bullet::Movement() {
  co_await iw::realSeconds(0.05);
  auto controller = BulletCamController::Instance;
  if (controller && controller->cameraObj && controller->cameraObj->transform().childCount() > 0) {
    iw::GameObject& rig = controller->cameraObj->transform().child(0).gameObject();
    if (auto* camera = rig.getComponent<iw::Camera>()) camera->cullingMask = layerMask;
  }
  // The speed grows by 0.5 a frame whatever the frame's length or the time scale.
  while (temp <= bulletSpeed) {
    if (rigidBody) rigidBody->velocity = direction * temp;
    temp += 0.5f;
    co_await iw::nextFrame();
  }
}

iw::Routine Bullet::SlowMotion() {
  // A squared distance against half the straight one: for a 100-unit shot, about 7.07 units out.
  while (gameObject().activeInHierarchy()) {
    if (CalculateRemainingDistance() < totalDistance * 0.5f) {
      if (auto controller = BulletCamController::Instance) controller->SlowDownTime(slowMotionSpeed);
      // Ends after one request; looping on would repeat it each frame while the bullet stays
      // within the threshold.
      co_return;
    }
    co_await iw::endOfFrame();
  }
}

void Bullet::onCollisionEnter(const iw::Collision& collision) {
  if (!collision.collider) return;
  auto* part = collision.gameObject().getComponent<iw::kit::BodyPart>();
  if (!part || part->friendly()) return;  // anything else: the bullet flies on
  iw::kit::DamageInfo hit;
  hit.amount = 200.0f;
  hit.direction = iw::math::kForward;
  hit.attackerPosition = mainCamTransform ? mainCamTransform->transform().position() : iw::Vector3{0.0f};
  hit.attacker = iw::Handle<iw::GameObject>(&collision.gameObject());
  hit.fromPlayer = true;
  hit.explosion = false;
  part->applyDamage(hit);
  auto controller = BulletCamController::Instance;
  if (controller) controller->ShowBloodEffect(targetPoint);
  if (auto* collider = getComponent<iw::Collider>()) collider->setEnabled(false);
  if (controller) controller->SetTimeToNormal();
  // An inactive object also fails SlowMotion's loop test, so that routine cannot slow time again
  // after it was restored above.
  gameObject().setActive(false);
}

}  // namespace BulletActionCam
