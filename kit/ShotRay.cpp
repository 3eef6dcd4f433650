#include "kit/ShotRay.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "kit/BodyPart.h"
#include "kit/CharacterDamage.h"
#include "kit/KitSound.h"
#include "kit/NoiseReports.h"
#include "kit/PlayerBodyPart.h"
#include "kit/PlayerCharacter.h"

namespace iw::kit {

float ShotRay::cone(float skillSpread, float distance, float shooterSpeed) {
  return std::max(0.0f, skillSpread) * (1.0f + std::max(0.0f, distance) / kSpreadDoublingDistance) +
         kMovingSpread * std::max(0.0f, shooterSpeed);
}

Vector3 ShotRay::scatter(Random& random, Vector3 forward, Vector3 right, Vector3 up, float halfAngle) {
  if (halfAngle <= 0.0f) return forward;
  // The square root spreads the shots evenly over the cone's face rather than bunching them at the centre.
  float off = std::tan(glm::radians(halfAngle)) * std::sqrt(random.value());
  float around = glm::two_pi<float>() * random.value();
  return glm::normalize(forward + off * (std::cos(around) * right + std::sin(around) * up));
}

Vector3 ShotRay::scatter(Random& random, Vector3 forward, float halfAngle) {
  forward = glm::normalize(forward);
  Vector3 right = glm::cross(math::kUp, forward);
  // Straight up or down the level right is undefined: any right across the shot will do.
  right = glm::length(right) > 1e-6f ? glm::normalize(right) : math::kRight;
  return scatter(random, forward, right, glm::cross(forward, right), halfAngle);
}

std::optional<RaycastHit> ShotRay::fire(Engine& engine) const {
  std::optional<RaycastHit> hit = cast(engine);
  if (hit) strike(engine, *hit);
  return hit;
}

std::optional<RaycastHit> ShotRay::cast(Engine& engine) const {
  playKitSound(engine, fireSound, origin, fireSoundPlayer);
  if (loudness > 0.0f) {
    NoiseReports::of(engine).report(origin, loudness, damage.attacker, NoiseReports::sideOf(damage.attacker.get()));
  }
  // A character's movement capsule holds its body parts: a shot passes through it to them, and stops
  // at it only where the character has no parts to hit.
  const GameObject* shooter = damage.attacker.get();
  return PhysicsWorld::of(engine).raycast(
      origin, direction, range, hitMask, false, [shooter](const Collider& collider) {
        const GameObject& struck = collider.gameObject();
        // A shot leaves the shooter's own body (its muzzle may stand inside it) untouched.
        if (shooter && struck.transform().isChildOf(shooter->transform())) return false;
        if (!dynamic_cast<const CharacterController*>(&collider)) return true;
        return !struck.getComponentInChildren<BodyPart>() && !struck.getComponentInChildren<PlayerBodyPart>();
      });
}

bool ShotRay::strike(Engine& engine, const RaycastHit& hit) const {
  DamageInfo info = damage;
  info.direction = direction;
  info.attackerPosition = origin;
  GameObject& struck = hit.gameObject();
  // A body part passes the hit on with its factor; a fighter's or the player's own collider takes it
  // as a body hit.
  if (auto* part = struck.getComponent<BodyPart>()) {
    part->applyDamage(info);
  } else if (auto* playerPart = struck.getComponent<PlayerBodyPart>()) {
    playerPart->applyDamage(info);
  } else if (auto* fighter = struck.getComponent<CharacterDamage>()) {
    fighter->takeDamage(info);
  } else if (auto* player = struck.getComponent<PlayerCharacter>()) {
    player->applyDamage(info);
  } else {
    return false;
  }
  playKitSound(engine, hitSound, hit.point);
  return true;
}

}  // namespace iw::kit
