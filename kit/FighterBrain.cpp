/*
 * Chooses each frame what a computer-controlled fighter does: engage the target it holds or,
 * without one, follow its order. start fills in missing references and joins the registry, the
 * list through which findTarget and nearestEnemy learn of other fighters. update refreshes the
 * target and passes it to the facing, walking and shooting helpers, with looks and shots timed in
 * game time.
 */
#include "kit/FighterBrain.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "kit/MatchReports.h"
#include "kit/PlayerCharacter.h"

namespace iw::kit {

void FighterBrain::reflect(FieldList<FighterBrain>& f) {
  f.field("order", &FighterBrain::order)
      .field("huntTarget", &FighterBrain::huntTarget)
      .field("route", &FighterBrain::route)
      .field("registry", &FighterBrain::registry)
      .field("player", &FighterBrain::player)
      .field("walkSpeed", &FighterBrain::walkSpeed)
      .field("sightRange", &FighterBrain::sightRange)
      .field("attackRange", &FighterBrain::attackRange)
      .field("attackDamage", &FighterBrain::attackDamage)
      .field("fireInterval", &FighterBrain::fireInterval)
      .field("hitChanceNear", &FighterBrain::hitChanceNear)
      .field("hitChanceFar", &FighterBrain::hitChanceFar)
      .field("eyeHeight", &FighterBrain::eyeHeight)
      .field("lookAroundInterval", &FighterBrain::lookAroundInterval);
}

void FighterBrain::start() {
  self_ = Handle<CharacterDamage>(getComponent<CharacterDamage>());
  // Fighters made from templates cannot name scene objects: they find the registry and the player.
  if (!registry) registry = Handle<FighterRegistry>(engine().findFirstObjectOfType<FighterRegistry>());
  // Only empty references are looked up, so one wired in the scene is kept.
  if (!player) player = Handle<PlayerCharacter>(engine().findFirstObjectOfType<PlayerCharacter>());
  // Joining is what lets other fighters find this one; without a CharacterDamage it stays unknown
  // to them.
  if (self_ && registry) registry->join(*self_);
  // A fighter moves, and the physics follows only colliders that carry a body.
  if (!getComponent<Rigidbody>()) gameObject().addComponent<Rigidbody>();
}

// Blends linearly from the near to the far chance. With the defaults 0.9, 0.2 and a range of 25, a
// shot from 12.5 units has a chance of 0.55. A range of 0 or less gives the far chance and avoids
// the division.
float FighterBrain::hitChance(float distance) const {
  float t = attackRange > 0.0f ? std::clamp(distance / attackRange, 0.0f, 1.0f) : 1.0f;
  return hitChanceNear + (hitChanceFar - hitChanceNear) * t;
}

bool FighterBrain::canSee(const GameObject& other) const {
  Vector3 eye = transform().position() + Vector3{0.0f, eyeHeight, 0.0f};
  Vector3 aim = other.transform().position() + Vector3{0.0f, eyeHeight * 0.75f, 0.0f};
  Vector3 toward = aim - eye;
  float distance = glm::length(toward);
  if (distance <= 0.0f) return true;
  // The extra 0.5 units let the ray reach a collider lying slightly behind the aim point.
  std::optional<RaycastHit> hit = PhysicsWorld::of(engine()).raycast(eye, toward, distance + 0.5f);
  return hit && hit->gameObject().transform().isChildOf(other.transform());
}

GameObject* FighterBrain::findTarget() const {
  const CharacterDamage* self = self_.get();
  int side = this->side();
  Vector3 here = transform().position();
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  auto consider = [&](GameObject& candidate) {
    float distance = glm::length(candidate.transform().position() - here);
    // The cheap distance tests come first, so a ray is cast only for a candidate nearer than the
    // best seen so far.
    if (distance <= sightRange && distance < bestDistance && canSee(candidate)) {
      best = &candidate;
      bestDistance = distance;
    }
  };
  if (registry) {
    for (const Handle<CharacterDamage>& other : registry->fighters()) {
      if (other.get() != self && !other->dead() && other->side != side) consider(other->gameObject());
    }
  }
  // The player counts as side 1, so fighters of that side do not target it.
  if (player && side != 1 && player->hitPoints > 0.0f) consider(player->gameObject());
  return best;
}

int FighterBrain::side() const { return self_ ? self_->side : 2; }

// Unlike findTarget, this ignores sight and range, which gives a hunter somewhere to walk when it
// sees nobody. It searches the registry only, not the player.
GameObject* FighterBrain::nearestEnemy() const {
  const CharacterDamage* self = self_.get();
  int side = this->side();
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  if (!registry) return nullptr;
  for (const Handle<CharacterDamage>& other : registry->fighters()) {
    if (other.get() == self || other->dead() || other->side == side) continue;
    float distance = glm::length(other->transform().position() - transform().position());
    if (distance < bestDistance) {
      best = &other->gameObject();
      bestDistance = distance;
    }
  }
  return best;
}

// An object with neither component counts as not engaged, so a huntTarget of that sort is passed
// over for nearestEnemy.
bool FighterBrain::stillEngaged(const GameObject& enemy) const {
  if (const auto* damage = enemy.getComponent<CharacterDamage>()) return !damage->dead();
  if (const auto* engagedPlayer = enemy.getComponent<PlayerCharacter>()) return engagedPlayer->hitPoints > 0.0f;
  return false;
}

void FighterBrain::face(Vector3 point) {
  Vector3 toward = point - transform().position();
  // Dropping the height difference keeps the fighter upright. A point straight above or below then
  // leaves no direction, and the rotation stays as it was.
  toward.y = 0.0f;
  if (glm::length(toward) > 0.0f) transform().setRotation(math::lookRotation(toward));
}

void FighterBrain::walkTowards(Vector3 point, float stopAt) {
  Vector3 here = transform().position();
  Vector3 flat{point.x, here.y, point.z};
  // The stop distance is tested before the step and does not shorten it, so the last step may end
  // slightly inside stopAt.
  if (glm::length(flat - here) <= stopAt) return;
  face(flat);
  transform().setPosition(math::moveTowards(here, flat, walkSpeed * engine().time().deltaTime));
}

void FighterBrain::shootAt(GameObject& enemy, float distance) {
  // Tested before the timer is touched, so a time when shooting is barred does not use up a shot.
  if (!MatchReports::of(engine()).mayShoot()) return;
  double now = engine().time().time;
  // The small tolerance keeps rounding from delaying a shot that is due right now.
  if (now + 1e-9 < nextShot_) return;
  // The wait starts before the hit roll, so a miss costs as much time as a hit.
  nextShot_ = now + fireInterval;
  // With a chance of 0.55, a roll of 0.3 hits and 0.6 misses.
  if (engine().random().value() >= hitChance(distance)) return;  // a miss
  if (auto* damage = enemy.getComponent<CharacterDamage>()) {
    DamageInfo info;
    info.amount = attackDamage;
    info.direction = glm::normalize(enemy.transform().position() - transform().position());
    info.attackerPosition = transform().position();
    info.attacker = Handle<GameObject>(&gameObject());
    damage->takeDamage(info);
  } else if (auto* hitPlayer = enemy.getComponent<PlayerCharacter>()) {
    DamageInfo info;
    info.amount = attackDamage;
    info.attackerPosition = transform().position();
    info.attacker = Handle<GameObject>(&gameObject());
    hitPlayer->applyDamage(info);
  }
}

void FighterBrain::update() {
  // A fighter that falls as a ragdoll keeps its object and this component, so it has to be stopped
  // from acting here.
  if (self_ && self_->dead()) return;
  double now = engine().time().time;
  // A live target is kept until the next look is due, even if it slips out of sight in the
  // meantime.
  if (now + 1e-9 >= nextLook_ || !target_ || !stillEngaged(*target_)) {
    target_ = Handle<GameObject>(findTarget());
    nextLook_ = now + lookAroundInterval;
  }
  if (GameObject* enemy = target_.get()) {
    Vector3 there = enemy->transform().position();
    float distance = glm::length(there - transform().position());
    face(there);
    if (distance <= attackRange) {
      shootAt(*enemy, distance);
    } else if (order != FighterOrder::StandWatch) {
      walkTowards(there, attackRange * 0.8f);
    }
    // An enemy suspends the order. Patrol later resumes at the same waypoint, since nextWaypoint_
    // is untouched.
    return;
  }
  switch (order) {
    case FighterOrder::Hunt:
      // The hunted object while it lives, else the nearest live enemy anywhere on the map.
      if (huntTarget && stillEngaged(*huntTarget)) {
        // Closes to 80 percent of the attack range, 20 units with the default 25.
        walkTowards(huntTarget->transform().position(), attackRange * 0.8f);
      } else if (GameObject* prey = nearestEnemy()) {
        walkTowards(prey->transform().position(), 2.0f);  // out of sight: close in until it is seen
      }
      break;
    case FighterOrder::StandWatch:
      break;
    case FighterOrder::Patrol: {
      // An empty route must leave here, because the modulo below would divide by zero.
      if (!route || route->count() == 0) break;
      // Brings the index back into range should the route have become shorter.
      nextWaypoint_ %= route->count();
      Vector3 here = transform().position();
      Vector3 point = route->waypoint(nextWaypoint_);
      Vector3 goal{point.x, here.y, point.z};
      if (glm::length(goal - here) < 0.2f) {
        // Arrival only advances the index, and walking resumes on a later frame. On a route of 4,
        // index 3 is followed by 0.
        nextWaypoint_ = (nextWaypoint_ + 1) % route->count();
      } else {
        walkTowards(goal, 0.0f);
      }
      break;
    }
  }
}

}  // namespace iw::kit
