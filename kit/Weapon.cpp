/*
 * Runs a weapon from talent bonuses through firing to reloading. fire() asks canFire(), spends a
 * round, widens the cone and casts a ShotRay; a hit then either strikes normally or is handed to
 * the match as the finishing shot. Time since lastShot_ governs both the firing interval and how
 * far the cone has narrowed, so nothing has to be updated each frame. While a finishing shot
 * plays, neither firing nor a new reload can start.
 */
#include "kit/Weapon.h"

#include <algorithm>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Engine.h"
#include "engine/world/Animator.h"
#include "kit/BodyPart.h"
#include "kit/FighterBrain.h"
#include "kit/KitSound.h"
#include "kit/MatchReports.h"
#include "kit/PlayerCharacter.h"
#include "kit/ShotRay.h"
#include "kit/Talents.h"

namespace iw::kit {

void Weapon::reflect(FieldList<Weapon>& f) {
  f.field("weaponNumber", &Weapon::weaponNumber)
      .field("ammo", &Weapon::ammo)
      .field("maxAmmo", &Weapon::maxAmmo, iw::kCounts)
      .field("bulletsPerClip", &Weapon::bulletsPerClip)
      .field("bulletsLeft", &Weapon::bulletsLeft)
      .field("fireRate", &Weapon::fireRate)
      .field("reloadTime", &Weapon::reloadTime, iw::kSeconds)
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
  // The bonuses are written into the weapon's own fields, so this must run once per weapon. The
  // cuts stop at zero: a 0.05 s interval less 0.09 s becomes 0, not a negative time.
  TalentEffects talents = TalentEffects::fromProfile(engine().prefs());
  ammo += talents.extraAmmo;
  maxAmmo += talents.extraAmmo;
  fireRate = std::max(0.0f, fireRate - talents.fireIntervalCut);
  reloadTime = std::max(0.0f, reloadTime - talents.reloadTimeCut);
}

// Refuses unless the target is a living enemy, the match says the shot is due and the weapon hangs
// below a PlayerCharacter. A refusal leaves the normal strike to fire().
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
  // The match may decline even after being called; then everything switched off above is switched
  // on again and the hit goes on as an ordinary one.
  if (reports.inFinishingShot()) return true;
  if (auto* brain = enemy->getComponent<FighterBrain>()) brain->setEnabled(true);
  if (auto* animator = enemy->getComponent<Animator>()) animator->setEnabled(true);
  if (player->onScreenElement) player->onScreenElement->setActive(true);
  return false;
}

bool Weapon::canFire() const {
  if (MatchReports::of(engine()).inFinishingShot()) return false;
  // The tiny allowance keeps rounding in the subtraction from holding back a shot that is just
  // due. Before the first shot lastShot_ lies far in the past, so the interval has passed.
  if (reloading_ || engine().time().time - lastShot_ + 1e-9 < fireRate) return false;
  return nonReloadable ? ammo > 0 : bulletsLeft > 0;
}

double Weapon::restedFor() const { return engine().time().time - lastShot_; }

float Weapon::currentSpread() const {
  // The widening decays from its value at the last shot: 2 degrees of bloom recovering at 4 a
  // second leaves 1 after a quarter second. It never drops below the base spread.
  return spread + std::max(0.0f, bloom_ - spreadRecovery * static_cast<float>(restedFor()));
}

std::optional<RaycastHit> Weapon::fire(bool fromPlayer, float spreadFactor) {
  if (!canFire()) return std::nullopt;
  const float cone = currentSpread() * spreadFactor;
  if (nonReloadable) {
    --ammo;
  } else {
    --bulletsLeft;
  }
  // This must come before lastShot_ is set, because currentSpread() needs the rest since the
  // previous shot. With spread 1, 0.5 per shot and a maximum of 2, rapid shots give a bloom near
  // 0.5, then 1, and stay there.
  bloom_ = std::min(currentSpread() - spread + spreadPerShot, std::max(0.0f, maxSpread - spread));
  lastShot_ = engine().time().time;
  const Transform& aim = aimPoint ? aimPoint->transform() : transform();
  ShotRay shot;
  shot.origin = aim.position();
  shot.direction = ShotRay::scatter(engine().random(), aim.forward(), aim.right(), aim.up(), cone);
  shot.range = range;
  shot.hitMask = hitMask;
  shot.damage.amount = damage;
  // The attacker is the root object, so the damage is credited to the holder rather than to the
  // weapon.
  shot.damage.attacker = Handle<GameObject>(&transform().root().gameObject());
  shot.damage.fromPlayer = fromPlayer;
  shot.fireSound = fireSound;
  shot.fireSoundPlayer = getComponent<AudioPlayer>();
  std::optional<RaycastHit> hit = shot.cast(engine());
  if (hit) {
    // The match may take the player's hit on an enemy over as the finishing shot, which deals its own damage.
    const auto* part = hit->gameObject().getComponent<BodyPart>();
    if (!(fromPlayer && part && finishingShot(*part, hit->point))) shot.strike(engine(), *hit);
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
  // Worked out after the wait, so rounds gained during the reload count. With a clip of 30, 12
  // loaded and 10 carried, 10 move: 22 loaded, none carried.
  int moved = std::min(bulletsPerClip - bulletsLeft, ammo);
  bulletsLeft += moved;
  ammo -= moved;
  reloading_ = false;
}

}  // namespace iw::kit
