/*
 * Gives a fighter timed looks that fill a small memory of enemies. Each look drops stale contacts,
 * then takes in noises, hits and finally sightings, all written through remember() into the same
 * contacts. Between looks that memory stays as it is, and target(), latest() and heard() answer
 * from it, checking ages against the current time. start() must run first, since it joins the
 * registry, sets the place in the noise log and picks the phase of the looks.
 */
#include "kit/FighterSenses.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "kit/NoiseReports.h"
#include "kit/PlayerCharacter.h"

namespace iw::kit {

void FighterSenses::reflect(FieldList<FighterSenses>& f) {
  f.field("viewAngle", &FighterSenses::viewAngle)
      .field("sightRange", &FighterSenses::sightRange)
      .field("hearingRadius", &FighterSenses::hearingRadius)
      .field("eyeHeight", &FighterSenses::eyeHeight)
      .field("chestHeight", &FighterSenses::chestHeight)
      .field("lookInterval", &FighterSenses::lookInterval, iw::kSeconds)
      .field("memoryTime", &FighterSenses::memoryTime, iw::kSeconds)
      .field("reactionTime", &FighterSenses::reactionTime, iw::kSeconds)
      .field("spread", &FighterSenses::spread)
      .field("aggression", &FighterSenses::aggression)
      .field("registry", &FighterSenses::registry)
      .field("player", &FighterSenses::player);
}

void FighterSenses::start() {
  self_ = Handle<CharacterDamage>(getComponent<CharacterDamage>());
  // Fighters made from templates cannot name scene objects: they find the registry and the player.
  if (!registry) registry = Handle<FighterRegistry>(engine().findFirstObjectOfType<FighterRegistry>());
  if (!player) player = Handle<PlayerCharacter>(engine().findFirstObjectOfType<PlayerCharacter>());
  std::uint64_t arrival = self_ && registry ? registry->join(*self_) : 0;
  contacts_.reserve(kMemory);
  // Noises made before the fighter came are not its to hear.
  nextNoise_ = NoiseReports::of(engine()).next();
  // Each fighter looks at a phase of its own (the golden ratio scatters consecutive arrivals evenly),
  // so a crowd that starts together does not look all in one frame.
  double phase = std::fmod(static_cast<double>(arrival) * 0.6180339887, 1.0);
  // With a lookInterval of 0.25, arrival 0 looks at once, arrival 1 after 0.618 * 0.25 = 0.155
  // seconds and arrival 2 after 0.236 * 0.25 = 0.059.
  nextLook_ = engine().time().time + phase * lookInterval;
}

void FighterSenses::update() {
  if (self_ && self_->dead()) return;
  double now = engine().time().time;
  // The small allowance keeps a rounding error from putting off a due look by a frame. The next
  // look is counted from now, so a long frame is followed by one look and not a burst of them.
  if (now + 1e-9 < nextLook_) return;
  nextLook_ = now + lookInterval;
  look();
}

// Works on the current values, so a second call compounds the first. At grade 1 a reaction time of
// 0.4 becomes 0.28, a spread of 1.5 becomes 1.05 and an aggression of 0.5 becomes 0.65.
void FighterSenses::train(float grade) {
  grade = std::clamp(grade, 0.0f, 1.0f);
  reactionTime *= 1.0f - 0.3f * grade;
  spread *= 1.0f - 0.3f * grade;
  aggression += (1.0f - aggression) * 0.3f * grade;
}

int FighterSenses::side() const { return self_ ? self_->side : 2; }

Vector3 FighterSenses::eye() const { return transform().position() + Vector3{0.0f, eyeHeight, 0.0f}; }

// A figure with a damage component is judged by that alone. A player without one counts as side 1.
bool FighterSenses::isEnemy(const GameObject& figure) const {
  if (const auto* fighter = figure.getComponent<CharacterDamage>()) {
    return fighter != self_.get() && !fighter->dead() && fighter->side != side();
  }
  if (const auto* thePlayer = figure.getComponent<PlayerCharacter>()) return side() != 1 && !thePlayer->dead();
  return false;
}

FighterSenses::View FighterSenses::view() const {
  View v;
  v.here = transform().position();
  v.eye = v.here + Vector3{0.0f, eyeHeight, 0.0f};
  Vector3 forward = transform().forward();
  forward.y = 0.0f;
  float length = glm::length(forward);
  v.forward = length > 1e-4f ? forward / length : Vector3{0.0f};
  v.cosHalfAngle = std::cos(glm::radians(viewAngle * 0.5f));
  return v;
}

bool FighterSenses::inCone(const View& view, Vector3 point) {
  Vector3 toward = point - view.here;
  toward.y = 0.0f;
  float length = glm::length(toward);
  if (length < 1e-4f || view.forward == Vector3{0.0f}) return true;
  // Comparing against the cosine times the length spares a division and an arc cosine. With a
  // viewAngle of 120 the cosine is 0.5, so a point 10 metres off must lie at least 5 metres ahead.
  return glm::dot(toward, view.forward) >= view.cosHalfAngle * length;
}

bool FighterSenses::inCone(Vector3 point) const { return inCone(view(), point); }

bool FighterSenses::clearLine(Vector3 from, Vector3 to, const GameObject& figure) const {
  // Nothing before the point, or the first thing there is the figure itself.
  std::optional<RaycastHit> hit = PhysicsWorld::of(engine()).raycast(from, to - from, glm::length(to - from));
  return !hit || hit->gameObject().transform().isChildOf(figure.transform());
}

bool FighterSenses::sees(const GameObject& figure) const {
  Vector3 point = figure.transform().position() + Vector3{0.0f, chestHeight, 0.0f};
  return glm::length(point - eye()) <= sightRange && inCone(point) && clearLine(eye(), point, figure);
}

void FighterSenses::look() {
  double now = engine().time().time;
  // Forgetting comes first, so the dead and the stale do not take up slots that new contacts need.
  std::erase_if(contacts_, [&](const Contact& c) {
    return !c.who || !isEnemy(*c.who) || now - c.knownAt() > static_cast<double>(memoryTime);
  });
  listen();
  feelHits();
  // Sight comes last so that the place of an enemy in view overrides what a noise or hit said of
  // it. lastLook_ changes only afterwards, because see() compares against the look before.
  see(now);
  lastLook_ = now;
}

void FighterSenses::listen() {
  NoiseReports& noises = NoiseReports::of(engine());
  Vector3 here = transform().position();
  const int mySide = side();
  std::size_t heard = 0;
  bool first = true;
  noises.since(nextNoise_, [&](const NoiseReports::Noise& noise) {
    // A friend's shot and the fighter's own say nothing; a blast's maker is the explosive, which tells
    // nothing of who threw it, and is heard as it is.
    if (noise.side == mySide || glm::length(noise.position - here) > hearingRadius * noise.loudness) return true;
    // Noises come latest first, so only the first one that passes becomes the noise to turn to.
    if (first) heard_ = Noise{noise.position, noise.time};
    first = false;
    GameObject* maker = noise.maker.get();
    if (noise.side != NoiseReports::kNoSide && maker) {
      Contact& known = remember(*maker);
      // An older noise of the same maker must not undo a newer one, and a noise moves the known
      // place only if the enemy has not been seen since it was made.
      if (noise.time >= known.heardAt) {
        known.heardAt = noise.time;
        if (known.heardAt >= known.seenAt) known.position = noise.position;
      }
    }
    // In the din of a fight the fighter makes out only the latest few noises.
    return ++heard < kHearing;
  });
  // Skips past the noises left unheard too, so they are not taken up at the next look.
  nextNoise_ = noises.next();
}

void FighterSenses::feelHits() {
  if (!self_) return;
  double now = engine().time().time;
  // More hits since the last feel than are kept: the latest ones tell the most.
  for (hitsFelt_ = std::max(hitsFelt_, self_->oldestKeptHit()); hitsFelt_ < self_->hitCount(); ++hitsFelt_) {
    const DamageInfo& hit = self_->hit(hitsFelt_).info;
    hurtAt_ = now;
    heard_ = Noise{hit.attackerPosition, now};
    GameObject* attacker = hit.attacker.get();
    // A hit whose attacker is gone or no enemy still sets the hurt time and the noise to turn to,
    // but makes no contact.
    if (!attacker || !isEnemy(*attacker)) continue;
    Contact& known = remember(*attacker);
    known.position = hit.attackerPosition;
    known.heardAt = now;
  }
}

void FighterSenses::consider(const View& view, GameObject& figure, Vector3 position,
                             std::array<Candidate, kAttention>& nearest, std::size_t& count) const {
  Vector3 point = position + Vector3{0.0f, chestHeight, 0.0f};
  Vector3 offset = point - view.eye;
  // Beyond the range, or no nearer than the farthest of a full short list: not worth a ray.
  float squared = glm::dot(offset, offset);
  if (squared > sightRange * sightRange) return;
  if (count == kAttention && squared >= nearest[count - 1].distance * nearest[count - 1].distance) return;
  float distance = glm::length(offset);
  if (!inCone(view, point)) return;
  // Insertion into the short list, nearest first.
  std::size_t at = count < kAttention ? count++ : count - 1;
  while (at > 0 && nearest[at - 1].distance > distance) {
    nearest[at] = nearest[at - 1];
    --at;
  }
  nearest[at] = Candidate{&figure, point, distance};
}

void FighterSenses::see(double now) {
  const View sight = view();
  std::array<Candidate, kAttention> nearest{};
  std::size_t count = 0;
  const CharacterDamage* self = self_.get();
  const int mySide = side();
  if (registry) {
    // Only those within sight range on the ground can be within it at all.
    registry->forEachNear(sight.eye, sightRange, [&](const FighterRegistry::Place& place) {
      if (place.side != mySide && place.fighter != self) {
        consider(sight, place.fighter->gameObject(), place.position, nearest, count);
      }
    });
  }
  PlayerCharacter* thePlayer = player.get();
  if (thePlayer && mySide != 1 && !thePlayer->dead()) {
    consider(sight, thePlayer->gameObject(), thePlayer->transform().position(), nearest, count);
  }
  // Cleared for all first, so an enemy that this look does not confirm drops out of target() but
  // stays remembered.
  for (Contact& known : contacts_) known.inSight = false;
  for (std::size_t i = 0; i < count; ++i) {
    const Candidate& candidate = nearest[i];
    // A candidate behind a wall is not replaced by the next nearest, which holds the look to
    // kAttention rays.
    if (!isEnemy(*candidate.figure) || !clearLine(sight.eye, candidate.point, *candidate.figure)) continue;
    Contact& known = remember(*candidate.figure);
    // A sighting goes on while the enemy was in sight at the look before too.
    if (known.seenAt == Contact::kNever || known.seenAt < lastLook_) known.sightedSince = now;
    known.position = candidate.figure->transform().position();
    known.seenAt = now;
    known.inSight = true;
  }
}

// The reference holds only until the next call, which may give the slot to another enemy. A new
// contact has no times yet, so the caller must set seenAt or heardAt, or it counts as the stalest.
FighterSenses::Contact& FighterSenses::remember(GameObject& figure) {
  Handle<GameObject> who(&figure);
  for (Contact& known : contacts_) {
    if (known.who == who) return known;
  }
  if (contacts_.size() == kMemory) {
    auto stalest = std::min_element(contacts_.begin(), contacts_.end(),
                                    [](const Contact& a, const Contact& b) { return a.knownAt() < b.knownAt(); });
    *stalest = Contact{};
    stalest->who = who;
    return *stalest;
  }
  contacts_.push_back(Contact{});
  contacts_.back().who = who;
  return contacts_.back();
}

const FighterSenses::Contact* FighterSenses::contact(const GameObject& figure) const {
  for (const Contact& known : contacts_) {
    if (known.who.get() == &figure) return &known;
  }
  return nullptr;
}

const FighterSenses::Contact* FighterSenses::target() const {
  double now = engine().time().time;
  Vector3 here = transform().position();
  const Contact* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const Contact& known : contacts_) {
    // Measured against the present time, so an enemy can become a target between looks: sighted at
    // 10.25 with a reaction time of 0.4, it qualifies from 10.65.
    if (!known.inSight || !known.who || now - known.sightedSince + 1e-9 < static_cast<double>(reactionTime)) continue;
    float distance = glm::length(known.position - here);
    if (distance < bestDistance) {
      best = &known;
      bestDistance = distance;
    }
  }
  return best;
}

// Enemies in sight count as well, and of equally recent ones the first in the list wins.
const FighterSenses::Contact* FighterSenses::latest() const {
  const Contact* best = nullptr;
  for (const Contact& known : contacts_) {
    if (known.who && (!best || known.knownAt() > best->knownAt())) best = &known;
  }
  return best;
}

std::optional<FighterSenses::Noise> FighterSenses::heard() const {
  // Before any noise the time is minus infinity, so the age is infinite and nothing is returned.
  if (engine().time().time - heard_.time > static_cast<double>(memoryTime)) return std::nullopt;
  return heard_;
}

std::optional<Vector3> FighterSenses::heardDirection() const {
  std::optional<Noise> noise = heard();
  if (!noise) return std::nullopt;
  Vector3 toward = noise->position - transform().position();
  toward.y = 0.0f;
  // A noise straight above, below or at the fighter has no level direction, and normalizing it
  // would divide by zero.
  if (glm::length(toward) < 1e-4f) return std::nullopt;
  return glm::normalize(toward);
}

}  // namespace iw::kit
