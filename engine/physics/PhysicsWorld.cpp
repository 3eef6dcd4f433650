#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace iw {
namespace {

// Hits with the serial of their collider, nearest first; equal distances to the earlier-joined.
std::vector<RaycastHit> nearestFirst(std::vector<std::pair<RaycastHit, std::uint32_t>>& hits) {
  std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
    return a.first.distance != b.first.distance ? a.first.distance < b.first.distance : a.second < b.second;
  });
  std::vector<RaycastHit> sorted;
  sorted.reserve(hits.size());
  for (const auto& [hit, serial] : hits) sorted.push_back(hit);
  return sorted;
}

// The index is widened before the shift so it fills the high half: index 2, generation 5 give
// 0x200000005. The same index with another generation is another key.
std::uint64_t keyOf(ObjectId id) { return static_cast<std::uint64_t>(id.index) << 32 | id.generation; }

// Smaller key first, so (a, b) and (b, a) name one entry. ignored() orders its stored keys the
// same way and must stay in step with this.
std::pair<std::uint64_t, std::uint64_t> ignoreKey(const Collider& a, const Collider& b) {
  std::uint64_t x = keyOf(a.objectId()), y = keyOf(b.objectId());
  return x < y ? std::pair{x, y} : std::pair{y, x};
}

// The range test also guards the shift, which is undefined for a negative count or one of 32 and
// more.
std::uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

// A query's direction of unit length, or none for a zero direction or a distance that is not >= 0.
std::optional<Vector3> rayDirection(Vector3 direction, float maxDistance) {
  float length = glm::length(direction);
  if (length == 0.0f || !(maxDistance >= 0.0f)) return std::nullopt;
  return direction / length;
}

}  // namespace

PhysicsWorld& PhysicsWorld::of(Engine& engine) { return engine.service<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld(Engine& engine) {
  engine.addPhysicsStep([this](float dt) { step(dt); });
  // A step's pairs, events and contacts grow with the bodies in play; room for a few of each per
  // moving collider of the scene as it starts keeps the steps of a match from growing them as
  // fighters come and go.
  auto reserveForPeak = [this] {
    constexpr std::size_t kAtLeast = 256;
    const std::size_t peak = std::max(kAtLeast, 4 * moving_.size());
    pairs_.reserve(peak);
    found_.reserve(peak);
    events_.reserve(peak);
    overlaps_.reserve(peak);
    sweepContacts_.reserve(peak / 4);
    pushes_.reserve(peak / 4);
    moveBlockers_.proxies.reserve(peak / 4);
  };
  reserveForPeak();
  engine.addSceneLoadedListener([reserveForPeak](const SceneInfo&) { reserveForPeak(); });
}

// --- Membership ----------------------------------------------------------------------------------

void PhysicsWorld::add(Collider& collider) {
  int index;
  if (freeProxies_.empty()) {
    index = static_cast<int>(proxies_.size());
    proxies_.emplace_back();
  } else {
    index = freeProxies_.back();
    freeProxies_.pop_back();
  }
  Proxy& proxy = proxies_[index];
  proxy.collider = &collider;
  // A reused slot still gets a new serial, so a pair key from its former occupant cannot match the
  // new one.
  proxy.serial = ++serials_;
  proxy.objectKey = keyOf(collider.objectId());
  collider.world_ = this;
  collider.proxy_ = index;
  // The body is found before the first read, because read picks the leaf's margin by it.
  rebind(index);
  joined_.push_back(index);
}

void PhysicsWorld::admitJoined() {
  for (int index : joined_) {
    // A slot can appear twice when it was freed and taken again; reading twice does no harm.
    if (proxies_[index].collider) read(index);
  }
  joined_.clear();
}

void PhysicsWorld::remove(Collider& collider) {
  int index = collider.proxy_;
  Proxy& proxy = proxies_[index];
  if (proxy.leaf != AabbTree::kNone) treeOf(proxy.flat).remove(proxy.leaf);
  proxy.leaf = AabbTree::kNone;  // so leaving its body touches the tree no more
  if (proxy.readAsLevel) ++levelVersion_;
  setBody(index, nullptr);

  // Its trigger pairs end now; the exits go out once the world no longer holds the collider, so
  // whatever the hooks do sees the world without it.
  std::vector<Event> exits;
  std::erase_if(pairs_, [&](const Pair& pair) {
    if (pair.first != index && pair.second != index) return false;
    if (pair.trigger && pair.announced) {
      exits.push_back({EventKind::Exit, pair, proxies_[pair.first].collider, proxies_[pair.second].collider});
    }
    return true;
  });
  proxies_[index] = Proxy{};
  freeProxies_.push_back(index);
  collider.proxy_ = -1;
  for (const Event& exit : exits) deliver(exit);
}

void PhysicsWorld::forget(const Collider& collider) {
  std::uint64_t key = keyOf(collider.objectId());
  std::erase_if(ignored_, [key](const auto& entry) { return entry.first == key || entry.second == key; });
}

void PhysicsWorld::add(Rigidbody& body) {
  bodies_.push_back(&body);
  if (body.group_ < 0) body.group_ = bodyGroups_++;
  body.inWorld_ = true;
  for (Collider* collider : body.gameObject().getComponentsInChildren<Collider>(true)) {
    if (collider->world_ == this && collider->proxy_ >= 0) rebind(collider->proxy_);
  }
}

void PhysicsWorld::remove(Rigidbody& body) {
  bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &body));
  body.inWorld_ = false;
  // Latest in moving_ first, as a backward walk over moving_ would go: each rebind takes the
  // list's last entry away (or the body had kept it), so the walk needs no copy.
  sortByMoving(body);
  while (!body.colliders_.empty()) rebind(body.colliders_.back());
}

void PhysicsWorld::sortByMoving(Rigidbody& body) {
  std::vector<int>& list = body.colliders_;
  auto byMoving = [&](int a, int b) { return proxies_[a].moving < proxies_[b].moving; };
  // In order already, as a rule: every move asks again, and the order changes only as colliders come and go.
  if (std::is_sorted(list.begin(), list.end(), byMoving)) return;
  std::sort(list.begin(), list.end(), byMoving);
  for (std::size_t slot = 0; slot < list.size(); ++slot) proxies_[list[slot]].bodySlot = static_cast<int>(slot);
}

Rigidbody* PhysicsWorld::findBody(const Collider& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->parent()) {
    auto* body = t->gameObject().getComponent<Rigidbody>();
    if (body && body->inWorld_ && body->world_ == this) return body;
  }
  return nullptr;
}

int PhysicsWorld::groupOf(const Proxy& proxy) { return proxy.body ? proxy.body->group_ : AabbTree::kNone; }

void PhysicsWorld::rebind(int index) { setBody(index, findBody(*proxies_[index].collider)); }

void PhysicsWorld::setBody(int index, Rigidbody* body) {
  Proxy& proxy = proxies_[index];
  if (proxy.body != body) {
    if (proxy.body) {
      std::vector<int>& list = proxy.body->colliders_;
      int last = list.back();
      list[proxy.bodySlot] = last;
      proxies_[last].bodySlot = proxy.bodySlot;
      list.pop_back();
      proxy.bodySlot = -1;
    }
    if (body) {
      proxy.bodySlot = static_cast<int>(body->colliders_.size());
      body->colliders_.push_back(index);
    }
  }
  proxy.body = body;
  if (proxy.leaf != AabbTree::kNone) treeOf(proxy.flat).setGroup(proxy.leaf, groupOf(proxy));
  if (proxy.body && proxy.moving < 0) {
    proxy.moving = static_cast<int>(moving_.size());
    moving_.push_back(index);
  } else if (!proxy.body && proxy.moving >= 0) {
    int last = moving_.back();
    moving_[proxy.moving] = last;
    proxies_[last].moving = proxy.moving;
    moving_.pop_back();
    proxy.moving = -1;
  }
}

void PhysicsWorld::read(int index) {
  Proxy& proxy = proxies_[index];
  const Collider& collider = *proxy.collider;
  Shape shape = collider.worldShape();
  bool trigger = collider.isTrigger, mover = collider.movesItself();
  std::uint32_t bit = layerBit(collider.gameObject().layer);
  // Nothing changed since the last read (what moves is read at every step and after every move):
  // the stored box and leaf still hold. Level geometry is always read through, for its version.
  if (proxy.leaf != AabbTree::kNone && proxy.flat == collider.is2D && !proxy.readAsLevel && !proxy.level() &&
      shape == proxy.shape && trigger == proxy.trigger && mover == proxy.mover && bit == proxy.layerBit) {
    return;
  }
  Vector3 before = 0.5f * (proxy.box.min + proxy.box.max);
  proxy.shape = shape;
  proxy.box = proxy.shape.bounds();
  proxy.trigger = trigger;
  proxy.mover = mover;
  proxy.layerBit = bit;
  // What moves (with a body, or by itself) keeps a grown leaf, so a small move leaves the tree be.
  float margin = proxy.body || proxy.mover ? kMovingMargin : 0.0f;
  if (proxy.leaf == AabbTree::kNone || proxy.flat != collider.is2D) {
    if (proxy.leaf != AabbTree::kNone) treeOf(proxy.flat).remove(proxy.leaf);
    proxy.flat = collider.is2D;
    proxy.leaf = treeOf(proxy.flat).insert(proxy.box, index, margin, groupOf(proxy));
  } else {
    // A leaf made again for something on the move reaches further the way it goes, so it lasts.
    Vector3 ahead = glm::clamp((0.5f * (proxy.box.min + proxy.box.max) - before) * kMovesAhead, -margin, margin);
    treeOf(proxy.flat).update(proxy.leaf, proxy.box, margin, ahead);
  }
  bool wasLevel = proxy.readAsLevel;
  proxy.readAsLevel = proxy.level();
  if (wasLevel || proxy.readAsLevel) ++levelVersion_;
}

void PhysicsWorld::syncTransforms() {
  // Nothing is left to admit, because the loop reads every occupied slot.
  joined_.clear();
  for (std::size_t i = 0; i < proxies_.size(); ++i) {
    if (!proxies_[i].collider) continue;
    rebind(static_cast<int>(i));
    read(static_cast<int>(i));
  }
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
  // Set even for colliders that never joined, so that onDestroy reaches forget() and their entries
  // go with them.
  a.world_ = b.world_ = this;
  if (ignore) {
    ignored_.insert(ignoreKey(a, b));
  } else {
    ignored_.erase(ignoreKey(a, b));
  }
}

bool PhysicsWorld::isCollisionIgnored(const Collider& a, const Collider& b) const {
  return ignored_.contains(ignoreKey(a, b));
}

bool PhysicsWorld::ignored(const Proxy& a, const Proxy& b) const {
  if (ignored_.empty()) return false;
  return ignored_.contains(a.objectKey < b.objectKey ? std::pair{a.objectKey, b.objectKey}
                                                     : std::pair{b.objectKey, a.objectKey});
}

// --- Step ----------------------------------------------------------------------------------------

void PhysicsWorld::step(float dt) {
  admitJoined();
  for (Rigidbody* body : bodies_) {
    if (body->useGravity) body->velocity += Rigidbody::kGravity * dt;
    if (body->collideWithStatic) {
      moveSolid(*body, dt);
    } else {
      body->advance(dt);
    }
  }
  for (int index : moving_) read(index);
  findPairs();
  compare();
  pairs_.swap(found_);
  // Deliver from a list of our own: hooks may add or remove colliders (which edits pairs_) but
  // cannot start another step.
  for (EventKind kind : {EventKind::Exit, EventKind::Enter, EventKind::Stay}) {
    for (const Event& event : events_) {
      if (event.kind == kind) deliver(event);
    }
  }
}

void PhysicsWorld::findPairs() {
  // Every pair has a collider of a body, and those query the tree each step. A pair of two such
  // colliders is taken from the one in the earlier slot only: each finds the other, since both tree
  // leaves hold both shapes' bounds whenever those overlap.
  // The pairs come out in no particular order: they are sorted by key below.
  found_.clear();
  auto meet = [&](int index, int other) {
    const Proxy& self = proxies_[index];
    const Proxy& partner = proxies_[other];
    if (other == index || partner.body == self.body || self.flat != partner.flat) return;
    if (partner.moving >= 0 && other < index) return;
    if (!self.box.overlaps(partner.box) || ignored(self, partner)) return;
    bool selfFirst = self.serial < partner.serial;
    Pair pair;
    pair.first = selfFirst ? index : other;
    pair.second = selfFirst ? other : index;
    pair.key = static_cast<std::uint64_t>(proxies_[pair.first].serial) << 32 | proxies_[pair.second].serial;
    pair.trigger = self.trigger || partner.trigger;
    found_.push_back(pair);
  };
  // A body with a few colliders (a character's body parts) searches each tree once, with the box
  // round all of them there; one with many searches for each of them. The body's own colliders
  // never pair with it: whole subtrees of them are passed over.
  constexpr std::size_t kSearchedTogether = 16;
  for (Rigidbody* body : bodies_) {
    const std::vector<int>& own = body->colliders_;
    if (own.size() > kSearchedTogether) {
      for (int index : own) {
        treeOf(proxies_[index].flat)
            .query(
                proxies_[index].box, [&](int other) { meet(index, other); }, body->group_);
      }
      continue;
    }
    for (bool flat : {false, true}) {
      std::optional<Aabb> round;
      for (int index : own) {
        if (proxies_[index].flat == flat) round = round ? round->merged(proxies_[index].box) : proxies_[index].box;
      }
      if (!round) continue;
      treeOf(flat).query(
          *round,
          [&](int other) {
            for (int index : own) meet(index, other);
          },
          body->group_);
    }
  }
  std::erase_if(found_, [&](Pair& pair) {
    std::optional<ShapeContact> contact = proxies_[pair.first].shape.contact(proxies_[pair.second].shape);
    if (contact) pair.contact = *contact;
    return !contact;
  });
  // A solid body stops short of what it meets: its sweep's contact stands in for the touch.
  for (const SweepContact& swept : sweepContacts_) {
    const Proxy& body = proxies_[swept.body];
    const Proxy& other = proxies_[swept.other];
    if (body.serial != swept.bodySerial || other.serial != swept.otherSerial) continue;  // one has left
    bool bodyFirst = body.serial < other.serial;
    Pair pair;
    pair.first = bodyFirst ? swept.body : swept.other;
    pair.second = bodyFirst ? swept.other : swept.body;
    pair.key = static_cast<std::uint64_t>(proxies_[pair.first].serial) << 32 | proxies_[pair.second].serial;
    pair.trigger = body.trigger || other.trigger;
    pair.contact = {swept.contact.point, bodyFirst ? swept.contact.normal : -swept.contact.normal};
    found_.push_back(pair);
  }
  // Sorted in place by key, the earlier find first (an overlap before a sweep's contact).
  for (std::size_t i = 0; i < found_.size(); ++i) found_[i].found = static_cast<std::uint32_t>(i);
  std::sort(found_.begin(), found_.end(),
            [](const Pair& a, const Pair& b) { return a.key != b.key ? a.key < b.key : a.found < b.found; });
  found_.erase(std::unique(found_.begin(), found_.end(), [](const Pair& a, const Pair& b) { return a.key == b.key; }),
               found_.end());
  sweepContacts_.clear();
}

// Walks two lists sorted by key in parallel. For trigger pairs, announced keys {A, B} before and
// {B, C} now give an exit for A, a stay for B and an enter for C.
void PhysicsWorld::compare() {
  events_.clear();
  auto event = [&](EventKind kind, const Pair& pair) {
    if (kind != EventKind::Enter && !pair.trigger) return;  // collisions only report their start
    events_.push_back({kind, pair, proxies_[pair.first].collider, proxies_[pair.second].collider});
  };
  std::size_t before = 0, now = 0;
  while (before < pairs_.size() || now < found_.size()) {
    if (now == found_.size() || (before < pairs_.size() && pairs_[before].key < found_[now].key)) {
      const Pair& ended = pairs_[before++];
      if (ended.announced) event(EventKind::Exit, ended);
      continue;
    }
    Pair& pair = found_[now++];
    if (before < pairs_.size() && pairs_[before].key == pair.key) {
      const Pair& last = pairs_[before++];
      // The mark is carried over for collision pairs too, though their stay is filtered out above;
      // without it a lasting contact would report onCollisionEnter again each step. A pair not yet
      // announced falls through to a new enter.
      if (last.trigger == pair.trigger && last.announced) {
        pair.announced = true;
        event(EventKind::Stay, pair);
        continue;
      }
      if (last.announced) event(EventKind::Exit, last);  // it turned from trigger to collision or back
    }
    event(EventKind::Enter, pair);
  }
}

bool PhysicsWorld::valid(const Event& event) const {
  Collider* first = event.first.get();
  Collider* second = event.second.get();
  if (!first || !second) return false;
  if (event.kind == EventKind::Exit) return true;
  // Enters and stays only while both colliders are still the ones that formed the pair.
  return proxies_[event.pair.first].collider == first && proxies_[event.pair.second].collider == second &&
         proxies_[event.pair.first].serial == event.pair.key >> 32 &&
         proxies_[event.pair.second].serial == static_cast<std::uint32_t>(event.pair.key);
}

void PhysicsWorld::deliver(const Event& event) {
  if (!valid(event)) return;
  if (event.kind == EventKind::Enter) {
    // Marked before the hooks run, so a collider leaving inside them reports the exit.
    auto found = std::lower_bound(pairs_.begin(), pairs_.end(), event.pair.key,
                                  [](const Pair& pair, std::uint64_t key) { return pair.key < key; });
    // A hook earlier in this delivery may have ended the pair, and then neither side hears of it.
    if (found == pairs_.end() || found->key != event.pair.key) return;
    found->announced = true;
  }
  Collider& first = *event.first;
  Collider& second = *event.second;
  const Pair& pair = event.pair;
  for (int side = 0; side < 2; ++side) {
    if (side == 1 && !valid(event)) return;  // the first side's hooks took a collider away
    Collider& self = side == 0 ? first : second;
    Collider& other = side == 0 ? second : first;
    if (!pair.trigger) {
      Collision collision{&other, pair.contact.point, side == 0 ? pair.contact.normal : -pair.contact.normal};
      notify(self.gameObject(), [&](Behaviour& b) { b.onCollisionEnter(collision); });
    } else if (event.kind == EventKind::Enter) {
      notify(self.gameObject(), [&](Behaviour& b) { b.onTriggerEnter(other); });
    } else if (event.kind == EventKind::Stay) {
      notify(self.gameObject(), [&](Behaviour& b) { b.onTriggerStay(other); });
    } else {
      notify(self.gameObject(), [&](Behaviour& b) { b.onTriggerExit(other); });
    }
  }
}

template <class Call>
void PhysicsWorld::notify(GameObject& object, Call&& call) {
  // The behaviours present now, held by handle: a hook may add components or destroy objects.
  if (depth_ == listeners_.size()) listeners_.emplace_back();
  std::vector<Handle<Behaviour>>& listeners = listeners_[depth_];
  listeners.clear();
  for (const auto& component : object.components()) {
    if (auto* behaviour = Component::as<Behaviour>(component.get())) listeners.emplace_back(behaviour);
  }
  ++depth_;
  for (const Handle<Behaviour>& handle : listeners) {
    Behaviour* behaviour = handle.get();
    if (behaviour && behaviour->isActiveAndEnabled()) call(*behaviour);
  }
  --depth_;
}

// --- Queries -------------------------------------------------------------------------------------

template <class Accept>
std::optional<RaycastHit> PhysicsWorld::nearestRay(Vector3 origin, Vector3 direction, float maxDistance,
                                                   std::uint32_t layerMask, bool hitTriggers, Accept&& accept) {
  ++raycasts_;
  admitJoined();
  std::optional<Vector3> unit = rayDirection(direction, maxDistance);
  if (!unit) return std::nullopt;
  std::optional<RaycastHit> best;
  std::uint32_t bestSerial = 0;
  tree3D_.raycast(origin, *unit, maxDistance, [&](int index, float reach) {
    const Proxy& proxy = proxies_[index];
    if (!proxy.matches(layerMask, hitTriggers)) return reach;
    std::optional<ShapeRayHit> hit = proxy.shape.raycast(origin, *unit, reach);
    if (!hit || (best && hit->distance == best->distance && proxy.serial > bestSerial)) return reach;
    if (!accept(*proxy.collider)) return reach;
    best = RaycastHit{proxy.collider, hit->point, hit->normal, hit->distance};
    bestSerial = proxy.serial;
    return hit->distance;
  });
  return best;
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                std::uint32_t layerMask, bool hitTriggers) {
  return nearestRay(origin, direction, maxDistance, layerMask, hitTriggers, [](const Collider&) { return true; });
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                std::uint32_t layerMask, bool hitTriggers,
                                                const std::function<bool(const Collider&)>& accept) {
  return nearestRay(origin, direction, maxDistance, layerMask, hitTriggers, accept);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 std::uint32_t layerMask, bool hitTriggers) {
  admitJoined();
  std::optional<Vector3> unit = rayDirection(direction, maxDistance);
  if (!unit) return {};
  std::vector<std::pair<RaycastHit, std::uint32_t>> hits;
  tree3D_.raycast(origin, *unit, maxDistance, [&](int index, float reach) {
    const Proxy& proxy = proxies_[index];
    if (!proxy.matches(layerMask, hitTriggers)) return reach;
    if (std::optional<ShapeRayHit> hit = proxy.shape.raycast(origin, *unit, reach)) {
      hits.emplace_back(RaycastHit{proxy.collider, hit->point, hit->normal, hit->distance}, proxy.serial);
    }
    return reach;
  });
  return nearestFirst(hits);
}

template <class Visit>
void PhysicsWorld::sweepTree(const Shape& shape, Vector3 direction, float maxDistance, Visit&& visit) const {
  Aabb bounds = shape.bounds();
  Vector3 extent = 0.5f * (bounds.max - bounds.min);
  // A short move is searched by the box it sweeps through, which costs less than a grown ray.
  if (maxDistance <= 2.0f * glm::length(extent)) {
    Vector3 to = direction * maxDistance;
    float reach = maxDistance;
    tree3D_.query(bounds.merged({bounds.min + to, bounds.max + to}), [&](int index) { reach = visit(index, reach); });
    return;
  }
  tree3D_.sweep(bounds.min + extent, extent, direction, maxDistance, visit);
}

template <class Accept>
std::optional<PhysicsWorld::CastHit> PhysicsWorld::castNearest(const Shape& shape, Vector3 direction, float maxDistance,
                                                               Accept&& accept) {
  std::optional<CastHit> best;
  std::uint32_t bestSerial = 0;
  sweepTree(shape, direction, maxDistance, [&](int index, float reach) {
    const Proxy& proxy = proxies_[index];
    if (!accept(index, proxy)) return reach;
    std::optional<ShapeRayHit> hit = shape.sweep(direction, reach, proxy.shape);
    if (!hit || (best && hit->distance == best->hit.distance && proxy.serial > bestSerial)) return reach;
    best = CastHit{RaycastHit{proxy.collider, hit->point, hit->normal, hit->distance}, index};
    bestSerial = proxy.serial;
    return hit->distance;
  });
  return best;
}

template <class Accept>
std::vector<RaycastHit> PhysicsWorld::castAll(const Shape& shape, Vector3 direction, float maxDistance,
                                              Accept&& accept) {
  std::vector<std::pair<RaycastHit, std::uint32_t>> hits;
  sweepTree(shape, direction, maxDistance, [&](int index, float reach) {
    const Proxy& proxy = proxies_[index];
    if (!accept(index, proxy)) return reach;
    if (std::optional<ShapeRayHit> hit = shape.sweep(direction, reach, proxy.shape)) {
      hits.emplace_back(RaycastHit{proxy.collider, hit->point, hit->normal, hit->distance}, proxy.serial);
    }
    return reach;
  });
  return nearestFirst(hits);
}

std::optional<RaycastHit> PhysicsWorld::cast(const Shape& shape, Vector3 direction, float maxDistance,
                                             std::uint32_t layerMask, bool hitTriggers) {
  admitJoined();
  std::optional<Vector3> unit = rayDirection(direction, maxDistance);
  if (!unit) return std::nullopt;
  std::optional<CastHit> hit = castNearest(
      shape, *unit, maxDistance, [&](int, const Proxy& proxy) { return proxy.matches(layerMask, hitTriggers); });
  if (!hit) return std::nullopt;
  return hit->hit;
}

std::vector<RaycastHit> PhysicsWorld::castEvery(const Shape& shape, Vector3 direction, float maxDistance,
                                                std::uint32_t layerMask, bool hitTriggers) {
  admitJoined();
  std::optional<Vector3> unit = rayDirection(direction, maxDistance);
  if (!unit) return {};
  return castAll(shape, *unit, maxDistance,
                 [&](int, const Proxy& proxy) { return proxy.matches(layerMask, hitTriggers); });
}

namespace {

Shape capsuleBetween(Vector3 point1, Vector3 point2, float radius) {
  Vector3 along = point2 - point1;
  float length = glm::length(along);
  Vector3 middle = 0.5f * (point1 + point2);
  if (length < 1e-6f) return Shape::sphere(middle, std::abs(radius));
  return Shape::capsule(middle, along / length, 0.5f * length, std::abs(radius));
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::sphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                   std::uint32_t layerMask, bool hitTriggers) {
  return cast(Shape::sphere(origin, std::abs(radius)), direction, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> PhysicsWorld::sphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                                    std::uint32_t layerMask, bool hitTriggers) {
  return castEvery(Shape::sphere(origin, std::abs(radius)), direction, maxDistance, layerMask, hitTriggers);
}

std::optional<RaycastHit> PhysicsWorld::capsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                                    float maxDistance, std::uint32_t layerMask, bool hitTriggers) {
  return cast(capsuleBetween(point1, point2, radius), direction, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> PhysicsWorld::capsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                                     float maxDistance, std::uint32_t layerMask, bool hitTriggers) {
  return castEvery(capsuleBetween(point1, point2, radius), direction, maxDistance, layerMask, hitTriggers);
}

// --- Moving solids -------------------------------------------------------------------------------

bool PhysicsWorld::blocks(int self, int other, bool staticOnly) const {
  const Proxy& mover = proxies_[self];
  const Proxy& proxy = proxies_[other];
  if (other == self || proxy.trigger || proxy.flat) return false;
  if (proxy.body && (staticOnly || proxy.body == mover.body)) return false;
  if (proxy.collider->transform().isChildOf(mover.collider->transform())) return false;
  return !ignored(mover, proxy);
}

std::optional<PhysicsWorld::CastHit> PhysicsWorld::castFrom(int self, const Shape& shape, Vector3 direction,
                                                            float maxDistance, bool staticOnly) {
  return castNearest(shape, direction, maxDistance,
                     [&](int index, const Proxy&) { return blocks(self, index, staticOnly); });
}

void PhysicsWorld::gatherBlockers(int self, const Aabb& reach, Blockers& blockers) {
  blockers.self = self;
  blockers.reach = reach;
  blockers.proxies.clear();
  tree3D_.query(
      reach,
      [&](int index) {
        if (blocks(self, index, false)) blockers.proxies.push_back(index);
      },
      groupOf(proxies_[self]));
}

template <class Visit>
void PhysicsWorld::visitBlockers(const Blockers& blockers, const Aabb& box, Visit&& visit) const {
  if (!blockers.reach.contains(box)) {
    tree3D_.query(
        box,
        [&](int index) {
          if (blocks(blockers.self, index, false)) visit(index);
        },
        groupOf(proxies_[blockers.self]));
    return;
  }
  // The test the tree applies to a leaf, on the same stored box.
  for (int index : blockers.proxies) {
    if (tree3D_.box(proxies_[index].leaf).overlaps(box)) visit(index);
  }
}

std::optional<PhysicsWorld::CastHit> PhysicsWorld::castFrom(const Blockers& blockers, const Shape& shape,
                                                            Vector3 direction, float maxDistance) {
  Aabb bounds = shape.bounds();
  // A long move is searched by a ray through the tree, as sweepTree does.
  if (maxDistance > 2.0f * glm::length(0.5f * (bounds.max - bounds.min))) {
    return castFrom(blockers.self, shape, direction, maxDistance, false);
  }
  Vector3 to = direction * maxDistance;
  std::optional<CastHit> best;
  std::uint32_t bestSerial = 0;
  float reach = maxDistance;
  visitBlockers(blockers, bounds.merged({bounds.min + to, bounds.max + to}), [&](int index) {
    const Proxy& proxy = proxies_[index];
    std::optional<ShapeRayHit> hit = shape.sweep(direction, reach, proxy.shape);
    if (!hit || (best && hit->distance == best->hit.distance && proxy.serial > bestSerial)) return;
    best = CastHit{RaycastHit{proxy.collider, hit->point, hit->normal, hit->distance}, index};
    bestSerial = proxy.serial;
    reach = hit->distance;
  });
  return best;
}

std::optional<RaycastHit> PhysicsWorld::rayFrom(int self, Vector3 origin, Vector3 direction, float maxDistance) {
  std::optional<RaycastHit> best;
  tree3D_.raycast(origin, direction, maxDistance, [&](int index, float reach) {
    if (!blocks(self, index, false)) return reach;
    std::optional<ShapeRayHit> hit = proxies_[index].shape.raycast(origin, direction, reach);
    if (!hit) return reach;
    best = RaycastHit{proxies_[index].collider, hit->point, hit->normal, hit->distance};
    return hit->distance;
  });
  return best;
}

Vector3 PhysicsWorld::pushOut(const Blockers& blockers, const Shape& shape, float skin) {
  constexpr int kPasses = 4;
  Vector3 offset{0.0f};
  for (int pass = 0; pass < kPasses; ++pass) {
    Shape placed = shape.moved(offset);
    pushes_.clear();
    visitBlockers(blockers, placed.bounds(), [&](int index) {
      ShapeSeparation separation = placed.separation(proxies_[index].shape);
      // Touching, or within rounding of it, is no overlap: casts treat it as touching too.
      if (separation.distance >= -Shape::kTouching) return;
      // What moves (characters, bodies) only pushes sideways, so one standing on another's head
      // is never pressed into the floor.
      Vector3 normal = separation.normal;
      if (!proxies_[index].level()) {
        normal.y = 0.0f;
        float length = glm::length(normal);
        if (length < 1e-4f) return;
        normal /= length;
      }
      pushes_.emplace_back(proxies_[index].serial, normal * (skin - separation.distance));
    });
    // Summed in the order the colliders joined, whatever order the tree holds them in.
    std::sort(pushes_.begin(), pushes_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Vector3 push{0.0f};
    for (const auto& [serial, part] : pushes_) push += part;
    if (push == Vector3{0.0f}) break;
    offset += push;
  }
  return offset;
}

void PhysicsWorld::touched(int self, const CastHit& hit) {
  const Proxy& mover = proxies_[self];
  const Proxy& other = proxies_[hit.proxy];
  if (!mover.body && !other.body) return;
  sweepContacts_.push_back({self, hit.proxy, mover.serial, other.serial, {hit.hit.point, hit.hit.normal}});
}

void PhysicsWorld::refreshMoved(int self) {
  Rigidbody* body = proxies_[self].body;
  if (!body) {
    read(self);
    return;
  }
  sortByMoving(*body);
  for (int index : body->colliders_) read(index);
}

void PhysicsWorld::moveSolid(Rigidbody& body, float dt) {
  body.turn(dt);
  // The sphere or capsule on the body's own object is what sweeps; a body without one flies freely.
  int self = -1;
  sortByMoving(body);
  for (int index : body.colliders_) {
    const Proxy& proxy = proxies_[index];
    if (proxy.body == &body && !proxy.flat && &proxy.collider->gameObject() == &body.gameObject() &&
        proxy.shape.round()) {
      self = index;
      break;
    }
  }
  Transform& t = body.transform();
  if (self < 0) {
    t.setPosition(t.position() + body.velocity * dt);
    return;
  }
  Shape shape = proxies_[self].collider->worldShape();
  Vector3 offset{0.0f};
  float restSpeed = std::max(Rigidbody::kRestSpeed, 2.0f * glm::length(Rigidbody::kGravity) * dt);
  float left = dt;
  constexpr int kBounces = 4;
  for (int bounce = 0; bounce < kBounces && left > 0.0f; ++bounce) {
    Vector3 move = body.velocity * left;
    float length = glm::length(move);
    if (length < 1e-7f) break;
    Vector3 direction = move / length;
    std::optional<CastHit> hit = castFrom(self, shape.moved(offset), direction, length, true);
    if (!hit) {
      offset += move;
      break;
    }
    offset += direction * std::max(0.0f, hit->hit.distance - Rigidbody::kSkin);
    left *= 1.0f - hit->hit.distance / length;
    Vector3 normal = hit->hit.normal;
    touched(self, *hit);
    float into = glm::dot(body.velocity, normal);
    if (into >= 0.0f) continue;
    // Coulomb friction: the speed along the surface falls by friction x the normal speed removed.
    Vector3 along = body.velocity - normal * into;
    float back = -into < restSpeed ? 0.0f : -into * body.bounciness;
    float slowing = body.friction * (back - into);
    float alongSpeed = glm::length(along);
    along = alongSpeed > slowing ? along * (1.0f - slowing / alongSpeed) : Vector3{0.0f};
    body.velocity = along + normal * back;
  }
  t.setPosition(t.position() + offset);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                                   bool hitTriggers) {
  std::vector<Collider*> colliders;
  overlapSphere(center, radius, colliders, layerMask, hitTriggers);
  return colliders;
}

void PhysicsWorld::overlapSphere(Vector3 center, float radius, std::vector<Collider*>& out, std::uint32_t layerMask,
                                 bool hitTriggers) {
  admitJoined();
  out.clear();
  Shape probe = Shape::sphere(center, radius);
  overlaps_.clear();
  tree3D_.query(probe.bounds(), [&](int index) {
    const Proxy& proxy = proxies_[index];
    if (proxy.matches(layerMask, hitTriggers) && probe.contact(proxy.shape)) {
      overlaps_.emplace_back(proxy.serial, proxy.collider);
    }
  });
  std::sort(overlaps_.begin(), overlaps_.end());
  for (const auto& [serial, collider] : overlaps_) out.push_back(collider);
}

}  // namespace iw
