#include "kit/FighterBrain.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "kit/CharacterMotion.h"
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
  if (!player) player = Handle<PlayerCharacter>(engine().findFirstObjectOfType<PlayerCharacter>());
  if (self_ && registry) registry->join(*self_);
  // A fighter moves, and the physics follows only colliders that carry a body.
  if (!getComponent<Rigidbody>()) gameObject().addComponent<Rigidbody>();
  controller_ = Handle<CharacterController>(&characterController(gameObject()));
}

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
  if (player && side != 1 && player->hitPoints > 0.0f) consider(player->gameObject());
  return best;
}

int FighterBrain::side() const { return self_ ? self_->side : 2; }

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

bool FighterBrain::stillEngaged(const GameObject& enemy) const {
  if (const auto* damage = enemy.getComponent<CharacterDamage>()) return !damage->dead();
  if (const auto* engagedPlayer = enemy.getComponent<PlayerCharacter>()) return engagedPlayer->hitPoints > 0.0f;
  return false;
}

void FighterBrain::face(Vector3 point) {
  Vector3 toward = point - transform().position();
  toward.y = 0.0f;
  if (glm::length(toward) > 0.0f) transform().setRotation(math::lookRotation(toward));
}

void FighterBrain::walkTowards(Vector3 point, float stopAt) {
  Vector3 here = transform().position();
  Vector3 flat{point.x, here.y, point.z};
  if (glm::length(flat - here) <= stopAt) return;
  Vector3 corner = nextCorner(point);
  face(corner);
  Vector3 walk = velocityTowards(here, corner, walkSpeed, engine().time().deltaTime) + avoidance();
  float speed = glm::length(walk);
  walk_ = speed > walkSpeed ? walk * (walkSpeed / speed) : walk;
}

Vector3 FighterBrain::nextCorner(Vector3 goal) {
  constexpr float kReached = 0.3f, kGoalMoved = 1.0f;
  Vector3 here = transform().position();
  double now = engine().time().time;
  if (path_.empty() || now >= replanAt_ || glm::length(goal - pathGoal_) > kGoalMoved) {
    // Off the mesh or with no way there, it heads straight for the goal.
    if (!NavMesh::of(engine()).findPath(here, goal, path_)) path_.assign({here, goal});
    pathGoal_ = goal;
    replanAt_ = now + kReplanInterval;
    corner_ = 1;
  }
  auto level = [](Vector3 v) { return std::hypot(v.x, v.z); };
  while (corner_ + 1 < path_.size() && level(path_[corner_] - here) < kReached) ++corner_;
  return path_[std::min(corner_, path_.size() - 1)];
}

Vector3 FighterBrain::avoidance() const {
  Vector3 push{0.0f};
  if (!registry) return push;
  Vector3 here = transform().position();
  for (const Handle<CharacterDamage>& other : registry->fighters()) {
    if (other.get() == self_.get() || other->dead()) continue;
    Vector3 away = here - other->transform().position();
    away.y = 0.0f;
    float distance = glm::length(away);
    if (distance <= 1e-4f || distance >= kPersonalSpace) continue;
    push += away / distance * ((kPersonalSpace - distance) / kPersonalSpace) * walkSpeed;
  }
  return push;
}

void FighterBrain::shootAt(GameObject& enemy, float distance) {
  if (!MatchReports::of(engine()).mayShoot()) return;
  double now = engine().time().time;
  if (now + 1e-9 < nextShot_) return;
  nextShot_ = now + fireInterval;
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
  if (self_ && self_->dead()) return;
  walk_ = Vector3{0.0f};
  think();
  if (controller_) controller_->simpleMove(walk_);
}

void FighterBrain::think() {
  double now = engine().time().time;
  if (now + 1e-9 >= nextLook_ || !target_ || !stillEngaged(*target_)) {
    target_ = Handle<GameObject>(findTarget());
    nextLook_ = now + lookAroundInterval;
  }
  if (GameObject* enemy = target_.get()) {
    Vector3 there = enemy->transform().position();
    lastSeen_ = there;
    sought_ = target_;
    float distance = glm::length(there - transform().position());
    face(there);
    if (distance <= attackRange) {
      shootAt(*enemy, distance);
    } else if (order != FighterOrder::StandWatch) {
      walkTowards(there, attackRange * 0.8f);
    }
    return;
  }
  if (lastSeen_ && order != FighterOrder::StandWatch) {
    // Out of sight but alive: look where it was last seen first.
    constexpr float kSearched = 1.5f;
    Vector3 off = *lastSeen_ - transform().position();
    if (sought_ && stillEngaged(*sought_) && std::hypot(off.x, off.z) > kSearched) {
      walkTowards(*lastSeen_, 0.0f);
      return;
    }
    lastSeen_.reset();
  }
  switch (order) {
    case FighterOrder::Hunt:
      // The hunted object while it lives, else the nearest live enemy anywhere on the map.
      if (huntTarget && stillEngaged(*huntTarget)) {
        walkTowards(huntTarget->transform().position(), attackRange * 0.8f);
      } else if (GameObject* prey = nearestEnemy()) {
        walkTowards(prey->transform().position(), 2.0f);  // out of sight: close in until it is seen
      }
      break;
    case FighterOrder::StandWatch:
      break;
    case FighterOrder::Patrol: {
      if (!route || route->count() == 0) break;
      nextWaypoint_ %= route->count();
      Vector3 here = transform().position();
      Vector3 point = route->waypoint(nextWaypoint_);
      Vector3 goal{point.x, here.y, point.z};
      if (glm::length(goal - here) < 0.2f) {
        nextWaypoint_ = (nextWaypoint_ + 1) % route->count();
      } else {
        walkTowards(goal, 0.0f);
      }
      break;
    }
  }
}

}  // namespace iw::kit
