#include "kit/Weapon.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "kit/BodyPart.h"
#include "kit/FighterBrain.h"
#include "kit/KitSound.h"
#include "kit/MatchReports.h"
#include "kit/PlayerCharacter.h"
#include "kit/Talents.h"

namespace iw::kit {

void Weapon::reflect(FieldList<Weapon>& f) {
  f.field("weaponNumber", &Weapon::weaponNumber)
      .field("ammo", &Weapon::ammo)
      .field("maxAmmo", &Weapon::maxAmmo)
      .field("bulletsPerClip", &Weapon::bulletsPerClip)
      .field("bulletsLeft", &Weapon::bulletsLeft)
      .field("fireRate", &Weapon::fireRate)
      .field("reloadTime", &Weapon::reloadTime)
      .field("haveWeapon", &Weapon::haveWeapon)
      .field("cycleSelect", &Weapon::cycleSelect)
      .field("nonReloadable", &Weapon::nonReloadable)
      .field("firedByGame", &Weapon::firedByGame)
      .field("zoomFOV", &Weapon::zoomFOV)
      .field("recoil", &Weapon::recoil)
      .field("recoilRecovery", &Weapon::recoilRecovery)
      .field("spread", &Weapon::spread)
      .field("spreadPerShot", &Weapon::spreadPerShot)
      .field("maxSpread", &Weapon::maxSpread)
      .field("spreadRecovery", &Weapon::spreadRecovery)
      .field("damage", &Weapon::damage)
      .field("range", &Weapon::range)
      .field("hitMask", &Weapon::hitMask)
      .field("aimPoint", &Weapon::aimPoint)
      .field("fireSound", &Weapon::fireSound)
      .field("reloadSound", &Weapon::reloadSound);
}

void Weapon::start() {
  TalentEffects talents = TalentEffects::fromProfile(engine().prefs());
  ammo += talents.extraAmmo;
  maxAmmo += talents.extraAmmo;
  fireRate = std::max(0.0f, fireRate - talents.fireIntervalCut);
  reloadTime = std::max(0.0f, reloadTime - talents.reloadTimeCut);
}

bool Weapon::finishingShot(const BodyPart& part, Vector3 point) {
  MatchReports& reports = MatchReports::of(engine());
  CharacterDamage* enemy = part.character.get();
  if (!enemy || enemy->friendly || enemy->side == 1 || enemy->dead()) return false;
  if (!reports.finishingShotDue || !reports.finishingShotDue()) return false;
  auto* player = transform().root().gameObject().getComponent<PlayerCharacter>();
  if (!player) return false;
  // The enemy holds still for the camera, and the player's on-screen element makes way for it.
  if (auto* brain = enemy->getComponent<FighterBrain>()) brain->setEnabled(false);
  if (auto* animator = enemy->getComponent<Animator>()) animator->setEnabled(false);
  if (player->onScreenElement) player->onScreenElement->setActive(false);
  MatchReports::call(reports.shootFinishingShot, player->transform(), point);
  if (reports.inFinishingShot()) return true;
  if (auto* brain = enemy->getComponent<FighterBrain>()) brain->setEnabled(true);
  if (auto* animator = enemy->getComponent<Animator>()) animator->setEnabled(true);
  if (player->onScreenElement) player->onScreenElement->setActive(true);
  return false;
}

bool Weapon::canFire() const {
  if (MatchReports::of(engine()).inFinishingShot()) return false;
  if (reloading_ || engine().time().time - lastShot_ + 1e-9 < fireRate) return false;
  return nonReloadable ? ammo > 0 : bulletsLeft > 0;
}

double Weapon::restedFor() const { return engine().time().time - lastShot_; }

float Weapon::currentSpread() const {
  return spread + std::max(0.0f, bloom_ - spreadRecovery * static_cast<float>(restedFor()));
}

Vector3 Weapon::scatter(const Transform& aim, float halfAngle) {
  Vector3 forward = aim.forward();
  if (halfAngle <= 0.0f) return forward;
  Random& random = engine().random();
  // The square root spreads the shots evenly over the cone's face rather than bunching them at the centre.
  float off = std::tan(glm::radians(halfAngle)) * std::sqrt(random.value());
  float around = glm::two_pi<float>() * random.value();
  return glm::normalize(forward + off * (std::cos(around) * aim.right() + std::sin(around) * aim.up()));
}

std::optional<RaycastHit> Weapon::fire(bool fromPlayer, float spreadFactor) {
  if (!canFire()) return std::nullopt;
  const float cone = currentSpread() * spreadFactor;
  if (nonReloadable) {
    --ammo;
  } else {
    --bulletsLeft;
  }
  bloom_ = std::min(currentSpread() - spread + spreadPerShot, std::max(0.0f, maxSpread - spread));
  lastShot_ = engine().time().time;
  playKitSound(engine(), fireSound, transform().position(), getComponent<AudioPlayer>());

  const Transform& aim = aimPoint ? aimPoint->transform() : transform();
  Vector3 origin = aim.position();
  Vector3 direction = scatter(aim, cone);
  std::optional<RaycastHit> hit = PhysicsWorld::of(engine()).raycast(origin, direction, range, hitMask);
  if (hit) {
    DamageInfo info;
    info.amount = damage;
    info.direction = direction;
    info.attackerPosition = origin;
    info.attacker = Handle<GameObject>(&transform().root().gameObject());
    info.fromPlayer = fromPlayer;
    // A body part passes the hit on with its factor; a fighter's own collider takes it as a body hit.
    if (auto* part = hit->gameObject().getComponent<BodyPart>()) {
      if (!(fromPlayer && finishingShot(*part, hit->point))) part->applyDamage(info);
    } else if (auto* fighter = hit->gameObject().getComponent<CharacterDamage>()) {
      fighter->takeDamage(info);
    }
    if (onHit) onHit(*hit);
  }
  if (!nonReloadable && bulletsLeft == 0) reload();
  return hit;
}

void Weapon::reload() {
  if (reloading_ || nonReloadable || bulletsLeft >= bulletsPerClip || ammo <= 0) return;
  if (MatchReports::of(engine()).inFinishingShot()) return;
  startRoutine(Reload());
}

Routine Weapon::Reload() {
  reloading_ = true;
  playKitSound(engine(), reloadSound, transform().position(), getComponent<AudioPlayer>());
  co_await seconds(reloadTime);
  int moved = std::min(bulletsPerClip - bulletsLeft, ammo);
  bulletsLeft += moved;
  ammo -= moved;
  reloading_ = false;
}

}  // namespace iw::kit
