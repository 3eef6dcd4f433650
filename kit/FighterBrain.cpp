/*
 * Decides each frame where a computer-controlled fighter walks, looks and shoots. start() gathers
 * or adds the components it needs; update() zeroes walk_, lets think() choose a course and hands
 * the resulting walk_ to the character controller. think() tries its courses in order of urgency:
 * cover, the enemy in sight, the last known place, a noise, and at the end the standing order.
 * walk_ is their shared output, and steer(), with nextCorner() and avoidance(), fills it for the
 * courses that head for a point.
 */
#include "kit/FighterBrain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "kit/CharacterMotion.h"
#include "kit/MatchReports.h"
#include "kit/PlayerCharacter.h"
#include "kit/ShotRay.h"

namespace iw::kit {

namespace {

float level(Vector3 v) { return std::hypot(v.x, v.z); }

Vector3 flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

void FighterBrain::reflect(FieldList<FighterBrain>& f) {
  f.field("order", &FighterBrain::order)
      .field("huntTarget", &FighterBrain::huntTarget)
      .field("route", &FighterBrain::route)
      .field("registry", &FighterBrain::registry)
      .field("player", &FighterBrain::player)
      .field("walkSpeed", &FighterBrain::walkSpeed, iw::kSpeeds)
      .field("strafeSpeed", &FighterBrain::strafeSpeed, iw::kSpeeds)
      .field("attackRange", &FighterBrain::attackRange)
      .field("attackDamage", &FighterBrain::attackDamage)
      .field("fireInterval", &FighterBrain::fireInterval, iw::kSeconds)
      .field("clipSize", &FighterBrain::clipSize)
      .field("reloadTime", &FighterBrain::reloadTime, iw::kSeconds)
      .field("muzzleHeight", &FighterBrain::muzzleHeight)
      .field("fireSound", &FighterBrain::fireSound)
      .field("hitSound", &FighterBrain::hitSound);
}

void FighterBrain::start() {
  self_ = Handle<CharacterDamage>(getComponent<CharacterDamage>());
  auto* senses = getComponent<FighterSenses>();
  if (!senses) senses = &gameObject().addComponent<FighterSenses>();
  // Registry and player are handed on only where the senses have none, so values set on the senses
  // themselves win.
  if (!senses->registry) senses->registry = registry;
  if (!senses->player) senses->player = player;
  senses_ = Handle<FighterSenses>(senses);
  rounds_ = clipSize;
  path_.reserve(NavMesh::kMostCorners);
  // A fighter moves, and the physics follows only colliders that carry a body.
  if (!getComponent<Rigidbody>()) gameObject().addComponent<Rigidbody>();
  controller_ = Handle<CharacterController>(&characterController(gameObject()));
}

// Without a CharacterDamage it counts as side 2, which is also the default of
// CharacterDamage::side.
int FighterBrain::side() const { return self_ ? self_->side : 2; }

// Turns about the vertical only; a point straight above or below gives no direction, so the
// rotation is left alone.
void FighterBrain::face(Vector3 point) {
  Vector3 toward = flat(point - transform().position());
  if (glm::length(toward) > 0.0f) transform().setRotation(math::lookRotation(toward));
}

// Sets walk_ without turning the fighter, which lets fight() move one way and face another. Within
// stopAt it returns early and walk_ stays zero, without any push from avoidance().
void FighterBrain::steer(Vector3 point, float stopAt) {
  Vector3 here = transform().position();
  if (level(point - here) <= stopAt) return;
  Vector3 corner = nextCorner(point);
  Vector3 walk = velocityTowards(here, corner, walkSpeed, engine().time().deltaTime) + avoidance();
  float speed = glm::length(walk);
  // The push from neighbours can lift the sum above walkSpeed; scaling it back keeps the direction
  // and limits the pace.
  walk_ = speed > walkSpeed ? walk * (walkSpeed / speed) : walk;
}

void FighterBrain::walkTowards(Vector3 point, float stopAt) {
  steer(point, stopAt);
  if (level(walk_) > 1e-4f) face(transform().position() + walk_);
}

// Returns the path corner to head for. The path is kept between frames and searched again when it
// is empty, when kReplanInterval has passed, or when the goal has moved more than kGoalMoved from
// the one it was planned for.
Vector3 FighterBrain::nextCorner(Vector3 goal) {
  constexpr float kReached = 0.3f, kGoalMoved = 1.0f;
  Vector3 here = transform().position();
  double now = engine().time().time;
  if (path_.empty() || now >= replanAt_ || glm::length(goal - pathGoal_) > kGoalMoved) {
    // Off the mesh or with no way there, it heads straight for the goal.
    if (!NavMesh::of(engine()).findPath(here, goal, path_)) path_.assign({here, goal});
    pathGoal_ = goal;
    replanAt_ = now + kReplanInterval;
    // Corner 0 is the path's beginning, where the fighter already stands, so walking starts with
    // the next one.
    corner_ = 1;
  }
  while (corner_ + 1 < path_.size() && level(path_[corner_] - here) < kReached) ++corner_;
  // The bound matters for a path of a single corner, where corner_ is 1 and would lie past the
  // end.
  return path_[std::min(corner_, path_.size() - 1)];
}

Vector3 FighterBrain::avoidance() const {
  Vector3 push{0.0f};
  if (!senses_ || !senses_->registry) return push;
  Vector3 here = transform().position();
  senses_->registry->forEachNear(here, kPersonalSpace, [&](const FighterRegistry::Place& place) {
    if (place.fighter == self_.get()) return;
    Vector3 away = flat(here - place.position);
    float distance = glm::length(away);
    if (distance <= 1e-4f || distance >= kPersonalSpace) return;
    // The push grows from nothing at kPersonalSpace to nearly walkSpeed at contact; at half that
    // distance it is half of walkSpeed. Pushes from several neighbours add up, and steer() caps
    // the total.
    push += away / distance * ((kPersonalSpace - distance) / kPersonalSpace) * walkSpeed;
  });
  return push;
}

void FighterBrain::shootAt(GameObject& enemy, float distance, double now) {
  // The small tolerance keeps rounding in the clock from delaying a shot that is due on this very
  // frame.
  if (reloading_ || now + 1e-9 < nextShot_ || !MatchReports::of(engine()).mayShoot()) return;
  nextShot_ = now + fireInterval;
  const FighterSenses& senses = *senses_;
  ShotRay shot;
  shot.origin = transform().position() + Vector3{0.0f, muzzleHeight, 0.0f};
  Vector3 aim = enemy.transform().position() + Vector3{0.0f, senses.chestHeight, 0.0f};
  // Uses the walk_ chosen earlier in this frame, so fight() has to settle the movement before it
  // calls this.
  float cone = ShotRay::cone(senses.spread, distance, level(walk_));
  shot.direction = ShotRay::scatter(engine().random(), aim - shot.origin, cone);
  shot.range = senses.sightRange * 1.5f;
  shot.damage.amount = attackDamage;
  shot.damage.attacker = Handle<GameObject>(&gameObject());
  shot.fireSound = fireSound;
  shot.hitSound = hitSound;
  shot.fire(engine());
  // A clip of 3 goes 3, 2, 1, 0, and the third shot starts the reload. With a clipSize of 0 or
  // less the fighter never reloads.
  if (clipSize > 0 && --rounds_ <= 0) {
    reloading_ = true;
    reloadedAt_ = now + reloadTime;
  }
}

void FighterBrain::update() {
  if (self_ && self_->dead()) return;
  // Starts from standing still each frame, so a course that sets no walk_ leaves the fighter in
  // place rather than drifting on with the last velocity.
  walk_ = Vector3{0.0f};
  if (senses_) think(engine().time().time);
  // Called for a zero walk_ as well, because the controller also keeps the fighter on the ground
  // under gravity.
  if (controller_) controller_->simpleMove(walk_);
}

// Picks one course for the frame. The order of the blocks is the priority, and each block that
// takes charge returns before the next.
void FighterBrain::think(double now) {
  FighterSenses& senses = *senses_;
  if (reloading_ && now + 1e-9 >= reloadedAt_) {
    reloading_ = false;
    rounds_ = clipSize;
  }
  const FighterSenses::Contact* seen = senses.target();
  target_ = seen ? seen->who : Handle<GameObject>();
  const FighterSenses::Contact* known = seen ? seen : senses.latest();

  // Hurt or reloading: to cover from the threat, unless aggression presses on.
  if (cover_ == Cover::None && now + 1e-9 >= nextCover_) {
    // The draw is made only for a hit newer than hurtSeen_. With aggression 0.3, a draw of 0.5
    // seeks cover and one of 0.2 presses on.
    bool hurt = senses.hurtAt() > hurtSeen_ && engine().random().value() >= senses.aggression;
    std::optional<FighterSenses::Noise> noise = senses.heard();
    Vector3 threat = known ? known->position : noise ? noise->position : transform().position();
    // A failed search waits a second before the next, so the ray casts in findCover() are not
    // repeated every frame while reloading.
    if ((hurt || reloading_) && !seekCover(threat, now)) nextCover_ = now + 1.0;
  }
  // Updated even when cover was not considered, so a hit taken in cover or during the rest after
  // it does not send the fighter back later.
  hurtSeen_ = senses.hurtAt();
  if (cover_ != Cover::None) {
    if (known) threat_ = known->position;
    keepCover(now);
    // keepCover() may have just ended the cover; then the fighter goes on to fight or search in
    // the same frame.
    if (cover_ != Cover::None) return;
  }

  if (GameObject* enemy = target_.get()) {
    fight(*enemy, now);
    return;
  }
  // Losing sight drops the flanking point but keeps flanked_, so the same enemy seen again gets no
  // second plan.
  flankPoint_.reset();
  if (known && known->knownAt() > searchedUpTo_) {
    // Known but out of sight: to its last known place (a guard only turns to it).
    if (order == FighterOrder::StandWatch) {
      face(known->position);
      return;
    }
    if (level(known->position - transform().position()) > 1.5f) {
      walkTowards(known->position, 0.0f);
      return;
    }
    // Having come within 1.5 m and seen nobody, it marks this knowledge as used up; only a later
    // knownAt() sends it searching again.
    searchedUpTo_ = known->knownAt();
  }
  // A noise whose maker it knows nothing of (a blast, a hit from out of sight): it turns to look.
  if (std::optional<FighterSenses::Noise> noise = senses.heard(); noise && noise->time > noiseTurned_) {
    // Remembering the noise's time makes it turn once per noise; from the next frame it can follow
    // its order again.
    noiseTurned_ = noise->time;
    face(noise->position);
    return;
  }
  followOrder();
}

// Moves with steer() and faces the enemy at the end, so flanking, closing in and strafing are all
// done looking at it. A guard on StandWatch skips the movement but still turns and fires.
void FighterBrain::fight(GameObject& enemy, double now) {
  Vector3 here = transform().position();
  Vector3 there = enemy.transform().position();
  float distance = glm::length(there - here);
  if (order != FighterOrder::StandWatch) {
    // Planned once per enemy: planFlank() sets flanked_ even when it finds no point, so a failed
    // plan is not retried each frame.
    if (flanked_.get() != &enemy) planFlank(enemy);
    if (flankPoint_ && level(*flankPoint_ - here) < 1.5f) flankPoint_.reset();
    if (flankPoint_) {
      steer(*flankPoint_, 0.0f);
    } else if (distance > attackRange) {
      steer(there, attackRange * 0.8f);
    } else {
      // Sideways while firing, now one way, now the other.
      if (now >= strafeTurn_) {
        strafeSign_ = engine().random().value() < 0.5f ? -1.0f : 1.0f;
        // Each direction lasts between one and two seconds.
        strafeTurn_ = now + 1.0 + engine().random().value();
      }
      Vector3 toward = flat(there - here);
      if (glm::length(toward) > 1e-4f) {
        Vector3 across = glm::normalize(glm::cross(math::kUp, toward)) * strafeSign_;
        walk_ = across * strafeSpeed + avoidance();
      }
    }
  }
  face(there);
  if (distance <= attackRange) shootAt(enemy, distance, now);
}

// Leaves flankPoint_ empty unless the nearest team mate within kPairRange stands earlier in the
// registry's table. That order gives both of a pair the same answer without any message between
// them.
void FighterBrain::planFlank(GameObject& enemy) {
  flanked_ = Handle<GameObject>(&enemy);
  flankPoint_.reset();
  if (!senses_->registry) return;
  Vector3 here = transform().position();
  // Of a pair, the one that joined later (later in the table) goes round; the other holds and fires.
  const FighterRegistry::Place* mate = nullptr;
  bool joinedLater = false;
  float nearest = kPairRange;
  for (const FighterRegistry::Place& place : senses_->registry->places()) {
    if (place.fighter == self_.get()) {
      // A mate already found here stands earlier in the table. For A, self, B: A makes this true,
      // and B turns it false again only if it is nearer than A.
      joinedLater = mate != nullptr;
      continue;
    }
    float distance = level(place.position - here);
    if (place.side == side() && distance < nearest) {
      mate = &place;
      nearest = distance;
      joinedLater = false;
    }
  }
  if (!mate || !joinedLater) return;
  Vector3 there = enemy.transform().position();
  Vector3 toward = flat(there - here);
  float distance = glm::length(toward);
  if (distance < 1e-3f) return;
  toward /= distance;
  Vector3 across = glm::normalize(glm::cross(math::kUp, toward));
  // Round the side away from the mate.
  if (glm::dot(across, flat(here - mate->position)) < 0.0f) across = -across;
  // For an enemy 10 m away the goal lies 4 m short of it and 6 m to the side.
  Vector3 goal = there - toward * (distance * 0.4f) + across * (distance * 0.6f);
  if (std::optional<Vector3> onMesh = NavMesh::of(engine()).nearestPoint(goal, 3.0f)) flankPoint_ = *onMesh;
}

// Changes nothing when no cover is found, so the caller can carry on with another course.
bool FighterBrain::seekCover(Vector3 threat, double now) {
  std::optional<Vector3> point = findCover(threat);
  if (!point) return false;
  cover_ = Cover::Going;
  coverPoint_ = *point;
  threat_ = threat;
  // The run there may not take longer than a few seconds.
  coverUntil_ = now + 6.0;
  flankPoint_.reset();
  return true;
}

// Runs the cover from Going to Holding to None. Arriving falls through to the Holding block in the
// same frame, and the last line is reached only when cover has ended, either way, to start the
// rest before the next.
void FighterBrain::keepCover(double now) {
  if (cover_ == Cover::Going) {
    if (level(coverPoint_ - transform().position()) <= 0.6f) {
      cover_ = Cover::Holding;
      // coverUntil_ changes meaning here: until now the deadline for the run, from now on the end
      // of the hold.
      coverUntil_ = now + kCoverHold;
    } else if (now >= coverUntil_) {
      cover_ = Cover::None;
    } else {
      walkTowards(coverPoint_, 0.0f);
      return;
    }
  }
  if (cover_ == Cover::Holding) {
    // A reload still under way extends the hold, so the fighter does not step out with an empty
    // clip.
    if (now >= coverUntil_ && !reloading_) {
      cover_ = Cover::None;  // out again
    } else {
      face(threat_);
      return;
    }
  }
  nextCover_ = now + kCoverRest;
}

// Returns the nearest reachable point behind a tagged box as seen from the threat, or nothing.
// Cheap distance tests come first, so the mesh query and the ray cast are spent on few boxes.
std::optional<Vector3> FighterBrain::findCover(Vector3 threat) const {
  Vector3 here = transform().position();
  PhysicsWorld& physics = PhysicsWorld::of(engine());
  NavMesh& mesh = NavMesh::of(engine());
  const float chest = senses_->chestHeight;
  std::optional<Vector3> best;
  float bestDistance = kCoverReach;
  // One buffer for every fighter of the thread (a search starts no other), kept from search to
  // search, so a fighter new to the match allocates nothing for its first one.
  static thread_local std::vector<GameObject*> covers;
  engine().findAllWithTag(kCoverTag, covers);
  for (GameObject* block : covers) {
    const auto* box = block->getComponent<BoxCollider>();
    if (!box) continue;
    Vector3 centre = block->transform().position() + box->center;
    Vector3 away = flat(centre - threat);
    float length = glm::length(away);
    if (length < 1e-3f || level(centre - here) > kCoverReach + glm::length(box->size)) continue;
    away /= length;
    // Just beyond the box's face on the far side: its half extent along `away`, and a body's breadth.
    float reach = std::abs(away.x) * box->size.x * 0.5f + std::abs(away.z) * box->size.z * 0.5f + 0.8f;
    // For a box 2 m wide along x with the threat on that axis, reach is 1 + 0.8 = 1.8 m from the
    // centre.
    Vector3 point{centre.x + away.x * reach, here.y, centre.z + away.z * reach};
    std::optional<Vector3> onMesh = mesh.nearestPoint(point, 0.6f);
    if (!onMesh) continue;
    float distance = level(*onMesh - here);
    // bestDistance starts at kCoverReach, so this also turns down points too far away, not just
    // those worse than the best so far.
    if (distance >= bestDistance) continue;
    // The box stands between: a line from the threat's chest to the point's hits it.
    Vector3 from = threat + Vector3{0.0f, chest, 0.0f}, to = *onMesh + Vector3{0.0f, chest, 0.0f};
    std::optional<RaycastHit> hit = physics.raycast(from, to - from, glm::length(to - from));
    // The first thing hit must be this very box; a ray stopped earlier by something else does not
    // count, even if that would hide the fighter too.
    if (!hit || &hit->gameObject() != block) continue;
    best = onMesh;
    bestDistance = distance;
  }
  return best;
}

void FighterBrain::followOrder() {
  switch (order) {
    case FighterOrder::Hunt: {
      const GameObject* hunted = huntTarget.get();
      const auto* damage = hunted ? hunted->getComponent<CharacterDamage>() : nullptr;
      const auto* huntedPlayer = hunted ? hunted->getComponent<PlayerCharacter>() : nullptr;
      // A target with neither kind of hit points counts as alive for as long as its object exists.
      bool alive = (damage && !damage->dead()) || (huntedPlayer && !huntedPlayer->dead()) ||
                   (hunted && !damage && !huntedPlayer);
      if (alive) {
        walkTowards(hunted->transform().position(), attackRange * 0.8f);
        return;
      }
      break;  // nothing to hunt: it walks its route, if it has one
    }
    case FighterOrder::StandWatch: {
      // A guard keeps watch where it stands; one given a route moves on to the route's next point
      // after kWatchTime with nothing to fight, and keeps watch there.
      double now = engine().time().time;
      // A negative watchFrom_ means the watch has not begun.
      if (watchFrom_ < 0.0) watchFrom_ = now;
      if (now - watchFrom_ < kWatchTime) return;
      // True comes only on arrival, so the clock stays expired during the walk and restarts at the
      // new point. Without a route it is never true, and the guard stays put.
      if (walkRoute()) watchFrom_ = now;
      return;
    }
    case FighterOrder::Patrol:
      break;
  }
  walkRoute();
}

// Walks towards the current waypoint and returns true only on the frame it is reached, when the
// next one is chosen; after the last comes the first.
bool FighterBrain::walkRoute() {
  if (!route || route->count() == 0) return false;
  // Brings the index back into range should the route now have fewer points than before.
  nextWaypoint_ %= route->count();
  Vector3 here = transform().position();
  Vector3 point = route->waypoint(nextWaypoint_);
  // Takes the fighter's own height, so a waypoint placed above or below the ground can still be
  // reached.
  Vector3 goal{point.x, here.y, point.z};
  if (glm::length(goal - here) < 0.2f) {
    nextWaypoint_ = (nextWaypoint_ + 1) % route->count();
    return true;
  }
  walkTowards(goal, 0.0f);
  return false;
}

}  // namespace iw::kit
