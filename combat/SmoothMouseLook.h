#pragma once
// The player's look: turns the camera from the touch controls' look drag with smoothing, clamped
// pitch, weapon recoil and an optional target assist that pulls the view onto a visible enemy near
// the crosshair. It turns from the resting rotation of its face, which the managers placing the
// player set.
#include <limits>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/FieldCodecs.h"
#include "kit/FighterRegistry.h"
#include "kit/PlayerLook.h"

class SmoothMouseLook : public iw::kit::PlayerLook {
 public:
  float sensitivity = 4.0f;
  float sensitivityAmt = 4.0f;
  float minimumX = -360.0f, maximumX = 360.0f;
  float minimumY = -85.0f, maximumY = 85.0f;
  float rotationX = 0.0f, rotationY = 0.0f;
  iw::Quaternion xQuaternion{1, 0, 0, 0}, yQuaternion{1, 0, 0, 0};
  float inputY = 0.0f;
  float horizontalDelta = 0.0f;
  float smoothSpeed = 0.35f;
  float smoothFactor = 0.0f;
  float playerMovedTime = 0.0f;
  float recoilX = 0.0f, recoilY = 0.0f;
  bool dzAiming = false;
  bool invertVerticalLook = false;
  bool thirdPerson = false;
  float heightValue = 0.0f;
  float rangeTargetAssist = 0.0f;
  iw::Handle<iw::GameObject> lookAtTransform;
  iw::Handle<iw::kit::FighterRegistry> npcRegistry;
  iw::Handle<iw::kit::CharacterDamage> closestEnemy;
  float closestDistanceToEnemy = std::numeric_limits<float>::infinity();
  bool canSeeEnemy = false;
  bool isAutoAiming = false;
  std::optional<iw::RaycastHit> hit;

  void start() override;
  void update() override;

  void SetTouchSmoothing(float Sensitivity) { sensitivity = Sensitivity * 3.0f; }
  // The remainder of angle / 360 with the angle's sign, clamped to [min, max].
  static float ClampAngle(float angle, float min, float max);

  static void reflect(iw::FieldList<SmoothMouseLook>& f) {
    f.field("sensitivity", &SmoothMouseLook::sensitivity)
        .field("minimumX", &SmoothMouseLook::minimumX)
        .field("maximumX", &SmoothMouseLook::maximumX)
        .field("minimumY", &SmoothMouseLook::minimumY)
        .field("maximumY", &SmoothMouseLook::maximumY)
        .field("smoothSpeed", &SmoothMouseLook::smoothSpeed)
        .field("invertVerticalLook", &SmoothMouseLook::invertVerticalLook)
        .field("heightValue", &SmoothMouseLook::heightValue)
        .field("rangeTargetAssist", &SmoothMouseLook::rangeTargetAssist)
        .field("lookAtTransform", &SmoothMouseLook::lookAtTransform)
        .field("npcRegistry", &SmoothMouseLook::npcRegistry)
        .method("SetTouchSmoothing", &SmoothMouseLook::SetTouchSmoothing);
  }

 private:
  // One assist step; returns the smoothing fraction of this frame.
  float TargetAssist();
  float IdleSmoothing();
  int assistSwitch_ = 0;  // the target-assist switch as the last frame read it
};
