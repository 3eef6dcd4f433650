#pragma once
// One shot as a ray: from the muzzle along a direction scattered inside a cone, up to a range. The
// shot sounds at the muzzle and reports a noise fighters can hear; what it strikes takes the damage:
// a fighter's body part (BodyPart) or the player's (PlayerBodyPart) with the part's factor, a
// fighter or the player hit on a collider of its own as a body hit. A hit on a body sounds at the
// point it struck. The player's weapons and the fighters fire through it alike.
#include <cstdint>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "kit/DamageInfo.h"

namespace iw {
class AudioPlayer;
class Engine;
class Random;
}  // namespace iw

namespace iw::kit {

class ShotRay {
 public:
  // How a fighter's cone grows: by its skill's spread once more for every this many metres to the
  // target, and by this many degrees for every metre a second the shooter moves.
  static constexpr float kSpreadDoublingDistance = 25.0f;
  static constexpr float kMovingSpread = 0.6f;

  Vector3 origin{0.0f};
  Vector3 direction = math::kForward;  // where the shot goes, after the scatter
  float range = 150.0f;
  std::uint32_t hitMask = 0xffffffffu;
  DamageInfo damage;  // amount, attacker and whether the player fired; the rest is filled in per shot
  ClipRef fireSound = nullptr;
  AudioPlayer* fireSoundPlayer = nullptr;  // plays the shot when set, else it sounds at the muzzle
  ClipRef hitSound = nullptr;
  float loudness = 1.0f;  // of the noise the shot makes (NoiseReports.h); 0 makes none

  // The half angle in degrees of a fighter's cone: `skillSpread` at point blank, growing with the
  // distance to the target and with the shooter's speed in metres a second.
  static float cone(float skillSpread, float distance, float shooterSpeed);
  // A direction inside the cone of `halfAngle` degrees around `forward`, uniform over its face;
  // `right` and `up` span the face (the aim's own axes).
  static Vector3 scatter(Random& random, Vector3 forward, Vector3 right, Vector3 up, float halfAngle);
  // The same around a direction alone, its face spanned by the level right and its up.
  static Vector3 scatter(Random& random, Vector3 forward, float halfAngle);

  // The whole shot: cast() and, when it hit, strike().
  std::optional<RaycastHit> fire(Engine& engine) const;
  // Sounds the shot, reports its noise and casts the ray; returns what it hit, if anything.
  std::optional<RaycastHit> cast(Engine& engine) const;
  // Deals the damage to what `hit` struck; true (and the hit sound) when a body took it.
  bool strike(Engine& engine, const RaycastHit& hit) const;
};

}  // namespace iw::kit
