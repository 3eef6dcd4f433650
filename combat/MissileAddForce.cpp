#include "combat/MissileAddForce.h"

#include "engine/core/Engine.h"

void MissileAddForce::awake() {
  rb = iw::Handle<iw::Rigidbody>(getComponent<iw::Rigidbody>());
  explosive = iw::Handle<iw::kit::Explosive>(gameObject().getComponentInChildren<iw::kit::Explosive>(true));
  missileDestroySound = iw::Handle<iw::AudioPlayer>(getComponent<iw::AudioPlayer>());
}

void MissileAddForce::start() {
  if (!isDisableMissile) startRoutine(RemovalRoutine(kUndrivenLifetime));
}

void MissileAddForce::fixedUpdate() {
  if (isDisableMissile && !struck_ && rb) {
    rb->velocity = transform().forward() * velocity * engine().time().fixedDeltaTime;
  }
}

void MissileAddForce::onCollisionEnter(const iw::Collision&) {
  // Nothing stops a body in this physics, so the rocket halts itself where it struck: the blast and
  // its effect stay at the impact instead of travelling on through the wall.
  struck_ = true;
  if (rb) rb->velocity = iw::Vector3{0.0f};
  if (missileModel) missileModel->setActive(false);
  if (missileDestroySound) missileDestroySound->play();
  if (explosive) explosive->explode();
  if (particleEffect) particleEffect->setActive(true);
  startRoutine(EffectRoutine());
}

iw::Routine MissileAddForce::EffectRoutine() {
  co_await iw::seconds(kEffectTime);
  if (particleEffect) particleEffect->setActive(false);
  startRoutine(RemovalRoutine(kAfterEffect));
}

iw::Routine MissileAddForce::RemovalRoutine(double seconds) {
  co_await iw::seconds(seconds);
  engine().destroy(gameObject());
}
