/*
 * Each frame turns the touch controls into weapon use and walking, and between frames takes
 * damage, healing and zoom changes from callers. A shot's recoil passes through kick(), which
 * counts the climb and tells the listeners; settleRecoil() sends the same amount back as negative
 * kicks. Damage that uses up the hit points leads to die(), which reports to the match by mode
 * and, in a team battle or story match, starts the Revive() routine. The dead_ flag ties these
 * together: while it is set, input, damage and healing are ignored.
 */
#include "kit/PlayerCharacter.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/world/Camera.h"
#include "kit/BodyPart.h"
#include "kit/CharacterDamage.h"
#include "kit/CharacterMotion.h"
#include "kit/MatchBalance.h"
#include "kit/MatchRecord.h"
#include "kit/ProfileKeys.h"
#include "kit/Talents.h"
#include "kit/TouchControls.h"

namespace iw::kit {

void PlayerCharacter::start() {
  // The player walks, and the physics follows only colliders that carry a body.
  if (!getComponent<Rigidbody>()) gameObject().addComponent<Rigidbody>();
  controller_ = Handle<CharacterController>(&characterController(gameObject()));
  autoFire_ = ProfileKeys::AutoFire.read(engine().prefs()) == 1;
  // The match's set-up may run before this start, with the talent already in its values. Without
  // the flag a base of 100 and a bonus of 20 would end at 140 instead of 120.
  if (!matchHitPointsSet_) {
    hitPoints = withHealthTalent(hitPoints);
    maximumHitpoints = withHealthTalent(maximumHitpoints);
  }
  if (Weapon* grenades = inventory ? inventory->weapon(grenadeWeaponNumber) : nullptr) {
    grenades->ammo = ProfileKeys::TotalGrenades.read(engine().prefs());
  }
  showHealth();
}

float PlayerCharacter::withHealthTalent(float base) const {
  return base + TalentEffects::fromProfile(engine().prefs()).extraHitPoints;
}

// Sets the flag as well as the values, so that a later start() leaves them alone; called after
// start() it simply replaces them.
void PlayerCharacter::setMatchHitPoints(float base) {
  hitPoints = maximumHitpoints = withHealthTalent(base);
  matchHitPointsSet_ = true;
  showHealth();
}

void PlayerCharacter::update() {
  // The player stands still while dead or while the finishing shot plays (and falls if in the air).
  Vector3 walk{0.0f};
  if (!dead_ && !MatchReports::of(engine()).inFinishingShot()) {
    TouchControls& touch = TouchControls::of(engine());
    useWeapon(touch);
    walk = walkVelocity(touch.move());
  }
  if (controller_) controller_->simpleMove(walk);
}

// The stick's length scales the speed: pushed half way forward, (0, 0.5) at a walkSpeed of 4 gives
// 2 metres a second.
Vector3 PlayerCharacter::walkVelocity(Vector2 stick) const {
  if (stick == Vector2{0.0f}) return Vector3{0.0f};
  // The stick walks along the ground where the player looks: forward and right of the view (the
  // body without a camera), flattened.
  const Camera* camera = Camera::main(engine());
  const Transform& view = camera ? camera->transform() : transform();
  Vector3 forward = view.forward(), right = view.right();
  forward.y = right.y = 0.0f;
  // A view straight up or down flattens to a zero vector, which cannot be normalized; it stays
  // zero and adds nothing to the walk.
  if (glm::length(forward) > 0.0f) forward = glm::normalize(forward);
  if (glm::length(right) > 0.0f) right = glm::normalize(right);
  return (forward * stick.y + right * stick.x) * walkSpeed;
}

void PlayerCharacter::useWeapon(const TouchControls& touch) {
  if (touch.buttonDown("Throw Grenade")) throwGrenade();
  Weapon* inHand = inventory ? inventory->current() : nullptr;
  // Settled before the checks below, so the view also comes down while the trigger is idle or the
  // weapon is one marked firedByGame.
  settleRecoil(inHand);
  if (!inHand || inHand->firedByGame) return;
  if (touch.buttonDown("Reload")) inHand->reload();
  bool trigger = touch.button("Fire") || (autoFire_ && aimsAtEnemy(*inHand));
  if (!trigger) return;
  if (!inHand->canFire()) {
    // canFire() may refuse with rounds still in the clip, so only an empty clip starts a reload;
    // otherwise the trigger just waits for a later frame.
    if (!inHand->nonReloadable && inHand->bulletsLeft == 0) inHand->reload();
    return;
  }
  const std::optional<RaycastHit> hit = inHand->fire(true, stanceSpread(touch));
  // The cue needs a hit on a body part that is not friendly; walls, friends and misses leave the
  // last cue standing.
  if (const BodyPart* part = hit ? hit->gameObject().getComponent<BodyPart>() : nullptr; part && !part->friendly()) {
    cues_.hitAt = engine().time().unscaledTime;
    cues_.headHit = part->isHead;
  }
  // Comes after fire(), so a shot's own recoil moves the view only for the shots that follow.
  kick(inHand->recoil);
}

// The factors multiply: walking while zoomed gives 1.6 x 0.5 = 0.8, still tighter than standing
// unzoomed at 1.
float PlayerCharacter::stanceSpread(const TouchControls& touch) const {
  const float moving = touch.move() == Vector2{0.0f} ? 1.0f : kMovingSpread;
  return zoomed ? moving * kAimedSpread : moving;
}

void PlayerCharacter::kick(float degrees) {
  climb_ += degrees;
  // Those listening now, each called from a copy (listeners only ever join, and one that joins
  // during a call may move the list); the copies of the small callables allocate nothing.
  for (std::size_t i = 0, listening = recoilListeners_.size(); i < listening; ++i) {
    std::function<void(float)> listener = recoilListeners_[i];
    listener(degrees);
  }
}

// With a fireRate of 0.1 the weapon must have rested 0.18 seconds before settling begins. No
// weapon in hand means no settling, and the climb is kept.
void PlayerCharacter::settleRecoil(const Weapon* inHand) {
  // The view comes back down from the shots' climb once the weapon has rested a little longer than
  // its interval between shots, so a burst climbs and a pause recovers.
  if (climb_ <= 0.0f || !inHand || inHand->restedFor() < inHand->fireRate + kRecoilSettleDelay) return;
  // The step is capped at the climb that is left, so the view does not sink below where it began:
  // with 0.5 degrees left and a step of 3, it settles by 0.5.
  kick(-std::min(climb_, inHand->recoilRecovery * engine().time().deltaTime));
}

void PlayerCharacter::throwGrenade() {
  Weapon* grenades = inventory ? inventory->weapon(grenadeWeaponNumber) : nullptr;
  // All conditions are checked before the ammunition is reduced, so a missing template costs no
  // grenade.
  if (!grenades || grenades->ammo <= 0 || !grenadeTemplate) return;
  grenades->ammo -= 1;
  const Camera* camera = Camera::main(engine());
  const Transform& view = camera ? camera->transform() : transform();
  Vector3 along = view.forward();
  along.y = 0.0f;
  // Looking straight up or down leaves no level direction, so the throw falls back to the fixed
  // forward axis.
  along = glm::length(along) > 0.0f ? glm::normalize(along) : math::kForward;
  GameObject& grenade = engine().instantiate(*grenadeTemplate, view.position() + along * 0.6f, Quaternion{1, 0, 0, 0});
  if (auto* body = grenade.getComponent<Rigidbody>()) body->velocity = along * throwSpeed;
}

// Takes the first thing the ray meets, so a wall in between holds auto fire back. The fighter is
// looked up on the root of the struck object, since the collider may sit on a child such as a body
// part.
bool PlayerCharacter::aimsAtEnemy(const Weapon& inHand) const {
  const Transform& aim = inHand.aimPoint ? inHand.aimPoint->transform() : inHand.transform();
  std::optional<RaycastHit> hit =
      PhysicsWorld::of(engine()).raycast(aim.position(), aim.forward(), inHand.range, inHand.hitMask);
  if (!hit) return false;
  const auto* fighter = hit->gameObject().transform().root().gameObject().getComponent<CharacterDamage>();
  return fighter && !fighter->dead() && !fighter->friendly && fighter->side != 1;
}

void PlayerCharacter::showHealth() {
  if (healthBar) {
    // A maximum of zero shows an empty bar instead of dividing by zero, and the clamp hides hit
    // points below zero.
    healthBar->fillAmount = maximumHitpoints > 0.0f ? std::clamp(hitPoints / maximumHitpoints, 0.0f, 1.0f) : 0.0f;
  }
}

void PlayerCharacter::applyDamage(const DamageInfo& hit) {
  // Further hits on a dead player stop here, so one death cannot be reported twice or start a
  // second revival.
  if (dead_) return;
  hitPoints -= hit.amount;
  if (hit.amount > 0.0f) {
    cues_.hurtAt = engine().time().unscaledTime;
    // Prefers where the attacker stands now; the position stored in the hit serves when there is
    // no attacker object.
    cues_.hurtFrom = hit.attacker ? hit.attacker->transform().position() : hit.attackerPosition;
  }
  showHealth();
  // A waves match is lost at 1 hit point; elsewhere the player falls at 0.
  if (hitPoints > (MatchRecord::of(engine()).plays(GameMode::Waves) ? 1.0f : 0.0f)) return;
  die(hit);
}

void PlayerCharacter::heal(float amount) {
  if (dead_) return;
  // A negative amount counts as zero, so healing cannot be used to take hit points away.
  hitPoints = std::min(maximumHitpoints, hitPoints + std::max(0.0f, amount));
  showHealth();
}

void PlayerCharacter::die(const DamageInfo& hit) {
  // Set before any report goes out, so damage dealt from inside one of those calls is ignored.
  dead_ = true;
  engine().note("death", "Player side=1");
  if (lookControl) lookControl->setEnabled(false);
  if (animator) animator->setBool("Dead", true);
  MatchReports& reports = MatchReports::of(engine());
  const MatchRecord& match = MatchRecord::of(engine());
  if (match.plays(GameMode::Waves)) {
    MatchReports::call(reports.playerDiedInWaves);
  } else if (match.plays(GameMode::TeamBattle)) {
    const auto* killer = hit.attacker ? hit.attacker->getComponent<CharacterDamage>() : nullptr;
    // The name falls back in steps: the fighter's shown name, then the attacking object's name,
    // then an empty string.
    std::string killerName = killer ? killer->shownName() : hit.attacker ? hit.attacker->name() : std::string();
    MatchReports::call(reports.killNames, killerName, gameObject().tag());
    MatchReports::call(reports.showKillBar);
    startRoutine(Revive(true));
  } else if (match.plays(GameMode::Story)) {
    startRoutine(Revive(false));
  }
}

Routine PlayerCharacter::Revive(bool teamBattle) {
  co_await seconds(kReviveDelay);
  MatchReports& reports = MatchReports::of(engine());
  MatchReports::call(reports.revivalScreen, true);
  if (inventory) inventory->selectWeapon(ProfileKeys::SelectedGun.read(engine().prefs()));
  if (lookControl) lookControl->setEnabled(true);
  if (animator) animator->setBool("Dead", false);
  // Filled directly, as current and maximum hit points are set to the same value below. That value
  // also replaces the old maximum, so later heals stop there.
  if (healthBar) healthBar->fillAmount = 1.0f;
  dead_ = false;
  // A team battle brings the player back weak and gives the other side the point; a story match
  // brings the player back whole at the current checkpoint.
  hitPoints = maximumHitpoints =
      teamBattle ? MatchBalance::kTeamBattleRevivalHitPoints : MatchBalance::kStoryRevivalHitPoints;
  MatchReports::call(reports.placePlayerAtSpawn);
  if (teamBattle) MatchReports::call(reports.opponentScored);
  engine().note("revived", "Player");
  co_await seconds(kRevivalScreenTime);
  MatchReports::call(MatchReports::of(engine()).revivalScreen, false);
}

void PlayerCharacter::takeGrenade() {
  ProfileKeys::TotalGrenades.add(engine().prefs(), 1);
  const int stock = ProfileKeys::TotalGrenades.read(engine().prefs());
  if (Weapon* grenades = inventory ? inventory->weapon(grenadeWeaponNumber) : nullptr) grenades->ammo = stock;
}

void PlayerCharacter::setZoom(bool zoom) {
  Weapon* inHand = inventory ? inventory->current() : nullptr;
  // A weapon without a zoom leaves the player unzoomed even when zoom is asked for; the listeners
  // are still told, with a factor of 1.
  zoomed = zoom && inHand && inHand->zoomFOV > 0.0f;
  if (crosshair) crosshair->setActive(!zoomed);
  const Camera* camera = Camera::main(engine());
  float factor = sightFactor(camera ? camera->fieldOfView : 60.0f);
  // Works on a copy, because a listener that adds another during its call could move the list
  // being walked.
  std::vector<std::function<void(float)>> listeners = sightListeners_;
  for (const auto& listener : listeners) listener(factor);
}

// A zoomed field of view of 20 over a normal 60 gives a third of the usual sensitivity.
float PlayerCharacter::sightFactor(float normalFieldOfView) const {
  Weapon* inHand = inventory ? inventory->current() : nullptr;
  if (!zoomed || !inHand || normalFieldOfView <= 0.0f) return 1.0f;
  return inHand->zoomFOV / normalFieldOfView;
}

void PlayerCharacter::toggleAutoFire() {
  PreferenceStore& prefs = engine().prefs();
  ProfileKeys::AutoFire.write(prefs, ProfileKeys::AutoFire.read(prefs) == 1 ? 0 : 1);
  // Takes the stored choice again, replacing whatever setAutoFire() had put in force for the
  // moment.
  autoFire_ = ProfileKeys::AutoFire.read(prefs) == 1;
}

void PlayerCharacter::toggleTargetAssist() {
  PreferenceStore& prefs = engine().prefs();
  ProfileKeys::TargetAssist.write(prefs, ProfileKeys::TargetAssist.read(prefs) == 1 ? 0 : 1);
}

}  // namespace iw::kit
