#include "combat/SmoothMouseLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/PlayerCharacter.h"
#include "kit/TouchControls.h"
#include "profile/GameConfiguration.h"

float SmoothMouseLook::ClampAngle(float angle, float min, float max) {
  return std::clamp(std::fmod(angle, 360.0f), min, max);
}

void SmoothMouseLook::start() {
  if (auto* body = getComponent<iw::Rigidbody>()) body->freezeRotation = true;
  // The smoothing chosen in the settings (or on the pause panel) carries into every match; until a
  // player chooses one, the scene's sensitivity stands.
  if (engine().prefs().hasKey(GameConfiguration::TouchSmoothKey)) {
    SetTouchSmoothing(GameConfiguration::GetFloatKeyValue(GameConfiguration::TouchSmoothKey));
  }
  sensitivityAmt = sensitivity;
  iw::kit::TouchControls::of(engine()).cursorVisible = false;
  // The kit's sight logic sets the effective sensitivity when the player zooms in or out.
  if (auto* player = engine().findFirstObjectOfType<iw::kit::PlayerCharacter>()) {
    player->addSightListener([self = iw::Handle<SmoothMouseLook>(this)](float factor) {
      if (self) self->sensitivityAmt = self->sensitivity * factor;
    });
    // Each shot kicks the view up; the look folds the pending recoil in within its pitch limits.
    player->addRecoilListener([self = iw::Handle<SmoothMouseLook>(this)](float degrees) {
      if (self) self->recoilY += degrees;
    });
  }
}

void SmoothMouseLook::update() {
  const iw::FrameTime& time = engine().time();
  iw::kit::TouchControls& touch = iw::kit::TouchControls::of(engine());
  // Flipping the target-assist switch (the kit's toggle button, also under a pause) drops the lock.
  const int assist = GameConfiguration::GetTargetAssist();
  if (assist != assistSwitch_) closestEnemy.reset();
  assistSwitch_ = assist;
  // 1-2. A paused game frees the cursor and leaves the view alone.
  if (time.timeScale <= 0.0f || time.smoothDeltaTime <= 0.0f) {
    touch.cursorLocked = false;
    touch.cursorVisible = true;
    return;
  }
  touch.cursorLocked = true;
  touch.cursorVisible = false;

  // 3-7. Look input, recoil, limits.
  float oldYaw = rotationX;
  float ts = time.timeScale;
  float lookX = touch.lookX() * sensitivityAmt * ts;
  float lookY = touch.lookY() * sensitivityAmt * ts;
  if (!dzAiming) {
    rotationX += lookX;
    rotationY += invertVerticalLook ? -lookY : lookY;
  }
  if (recoilY > maximumY - lookY) {
    rotationY += recoilY;
    recoilY = 0.0f;
  }
  if (recoilX > maximumX - lookX) {
    rotationX += recoilX;
    recoilX = 0.0f;
  }
  rotationX = ClampAngle(rotationX, minimumX, maximumX);
  rotationY = ClampAngle(rotationY, minimumY - recoilY, maximumY - recoilY);
  inputY = rotationY + recoilY;

  // 8-9. The two rotations and this frame's signed yaw change.
  xQuaternion = iw::math::angleAxis(rotationX + recoilX, iw::math::kUp);
  yQuaternion = iw::math::angleAxis(rotationY + recoilY, -iw::math::kRight);
  float d = rotationX - oldYaw;
  d -= std::floor(d / 360.0f) * 360.0f;
  d = std::clamp(d, 0.0f, 360.0f);
  horizontalDelta = d > 180.0f ? d - 360.0f : d;

  if (thirdPerson) return;

  // 11-12. The assist or the idle smoothing gives this frame's fraction.
  if (assist == 1 && std::fabs(touch.lookX() * sensitivityAmt) < 2.0f) {
    smoothFactor = TargetAssist();
  } else {
    closestEnemy.reset();
    smoothFactor = IdleSmoothing();
  }

  // 13-14. Turn towards the target orientation, then drop any roll.
  iw::Quaternion target = originalRotation * xQuaternion * yQuaternion;
  iw::Quaternion next = time.time > playerMovedTime + 0.1
                            ? iw::math::slerp(transform().rotation(), target, std::clamp(smoothFactor, 0.0f, 1.0f))
                            : target;
  iw::Vector3 e = iw::math::eulerAngles(next);
  transform().setRotation(iw::math::euler({e.x, e.y, 0.0f}));
}

float SmoothMouseLook::IdleSmoothing() {
  closestDistanceToEnemy = std::numeric_limits<float>::infinity();
  isAutoAiming = false;
  const iw::FrameTime& time = engine().time();
  return smoothSpeed * time.smoothDeltaTime * 60.0f / time.timeScale;
}

float SmoothMouseLook::TargetAssist() {
  iw::PhysicsWorld& physics = iw::PhysicsWorld::of(engine());
  iw::Vector3 eye = transform().position();
  iw::Vector3 forward = transform().forward();
  if (npcRegistry) {
    for (const iw::Handle<iw::kit::CharacterDamage>& character : npcRegistry->fighters()) {
      iw::Vector3 aim = character->transform().position() + iw::Vector3{0.0f, heightValue, 0.0f} - eye;
      float lengths = glm::length(aim) * glm::length(forward);
      float angle = lengths < 1e-15f ? 0.0f : iw::math::angle(aim, forward);
      hit = physics.raycast(eye, aim, rangeTargetAssist);
      if (!hit || character->side != 2) continue;
      const std::string& tag = hit->tag();
      if (tag == "Flesh" || tag == "AimAssist") {
        float squared = hit->distance * hit->distance;
        if (squared < closestDistanceToEnemy) {
          closestDistanceToEnemy = squared;
          if (angle <= 20.0f) closestEnemy = character;
        }
      }
      if (closestEnemy == character) canSeeEnemy = tag == "Flesh";
    }
    if (npcRegistry->enemyDied || !canSeeEnemy) closestEnemy.reset();
    npcRegistry->enemyDied = false;
  }
  if (!closestEnemy) return IdleSmoothing();

  float dt = engine().time().deltaTime;
  iw::Vector3 lookAt = closestEnemy->transform().position() + iw::Vector3{0.0f, 1.2f, 0.0f};
  if (lookAtTransform) lookAtTransform->transform().setPosition(lookAt);
  transform().setRotation(
      iw::math::slerp(transform().localRotation(), iw::math::lookRotation(lookAt - eye), dt / 6.0f * 40.0f));
  originalRotation = transform().localRotation();
  // The quaternion's components, not angles: they restart the manual angles near 0 on the new base.
  rotationX = transform().localRotation().x;
  rotationY = transform().localRotation().y;
  isAutoAiming = true;
  return dt / 6.0f * 20.0f;
}
