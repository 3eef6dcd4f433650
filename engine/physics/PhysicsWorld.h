#pragma once
// The physics of one engine: the colliders and bodies taking part, a broadphase tree for 3D and one
// for 2D colliders, the physics step and the queries. There is no solver; the step moves bodies and
// reports what overlaps.
//
// Who meets whom. Two colliders form a pair when they overlap (touching counts), both are 3D or both
// 2D, at least one of them belongs to a Rigidbody, they do not belong to the same Rigidbody, and the
// pair is not ignored. A pair with a trigger on either side is a trigger pair, otherwise a collision
// pair. So level geometry and zones placed in it never report each other: only what moves does, and
// only colliders of bodies search the tree each step.
//
// The step (the engine calls it once per whole fixed step, so a time scale of 0 runs none):
//   1. colliders that joined are read; 2. bodies move (Rigidbody.h); 3. colliders of bodies are
//   re-read and their tree leaves follow; 4. pairs are found; 5. events are delivered: first every
//   exit, then every enter, then every stay, each kind in pair order (by when the earlier-joined
//   collider joined, then the later one; re-enabling counts as joining again).
//   Trigger pairs: onTriggerEnter(other) in the step they start, onTriggerStay(other) in each later
//   step while they last, onTriggerExit(other) in the step they end. Collision pairs: one
//   onCollisionEnter in the step they start touching. Each call goes to every enabled behaviour of
//   both objects, the earlier-joined collider's object first; each side is given the other's
//   collider. A side whose collider a hook took away gets nothing more of that pair but its exit.
// Leaving. When a collider leaves the world (disabled, its object deactivated, or destroyed) its
//   trigger pairs end at once: onTriggerExit runs there and then, from the collider's onDisable, on
//   both objects' active and enabled behaviours. On an object deactivated or being destroyed none
//   are left, so only the partner hears it. Pairs that end otherwise (ignored, a body leaving,
//   moving apart) end at the next step.
// Queries (raycast, raycastAll, the sphere and capsule casts, overlapSphere) see colliders as the world last read them
// (Collider.h
//   says when). They skip 2D colliders, honour the layer mask (bit n is layer n; layers outside 0..31
//   match no mask) and skip triggers unless asked. Ignored pairs do not affect them. A ray or a cast
//   that starts inside a collider does not hit it, nor does a cast that starts touching one and moves
//   away from it or along it.
// Solid bodies (Rigidbody::collideWithStatic) and character controllers move by sweeping their shape
//   against the colliders in their way, so they stop at them however fast they move; the contact a
//   sweep ends in counts as the pair's touch at the next step, so it reports like an overlap.
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/AabbTree.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"

namespace iw {

class Engine;
class Rigidbody;

class PhysicsWorld {
 public:
  static constexpr std::uint32_t kAllLayers = 0xffffffffu;
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
  // How far the tree leaf of a collider that moves (with a body or by itself) reaches beyond its
  // shape, so small moves need no re-insertion.
  static constexpr float kMovingMargin = 0.5f;
  static constexpr float kMovesAhead = 8.0f;  // reads' worth of the last move a remade leaf reaches ahead

  // The world of `engine`, made on first use and kept by the engine as one of its services, so it
  // lives as long as the engine: the engine frees its objects (whose colliders leave the world)
  // before its services go.
  static PhysicsWorld& of(Engine& engine);
  // Adds its step to the engine's physics steps.
  explicit PhysicsWorld(Engine& engine);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // One physics step of dt seconds (the engine calls it; benchmarks and tools may call it directly).
  void step(float dt);

  // The nearest collider the ray enters within maxDistance. `direction` need not be of unit length;
  // a zero direction hits nothing. Equal distances go to the earlier-joined collider.
  std::optional<RaycastHit> raycast(Vector3 origin, Vector3 direction, float maxDistance = kUnlimited,
                                    std::uint32_t layerMask = kAllLayers, bool hitTriggers = false);
  // The same among the colliders `accept` takes (asked only of colliders the ray enters nearer than
  // the best so far): the ray passes through the others.
  std::optional<RaycastHit> raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                                    bool hitTriggers, const std::function<bool(const Collider&)>& accept);
  // Closest-hit rays cast so far (for measurements).
  std::uint64_t raycastsMade() const { return raycasts_; }
  // Every collider the ray enters within maxDistance, nearest first.
  std::vector<RaycastHit> raycastAll(Vector3 origin, Vector3 direction, float maxDistance = kUnlimited,
                                     std::uint32_t layerMask = kAllLayers, bool hitTriggers = false);
  // The nearest collider a sphere of `radius` about `origin` meets moving along `direction` within
  // maxDistance: the hit's point lies on that collider's surface, its normal is the surface's there,
  // its distance is how far the sphere's centre travelled.
  std::optional<RaycastHit> sphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance = kUnlimited,
                                       std::uint32_t layerMask = kAllLayers, bool hitTriggers = false);
  // Every collider the moving sphere meets within maxDistance, nearest first.
  std::vector<RaycastHit> sphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance = kUnlimited,
                                        std::uint32_t layerMask = kAllLayers, bool hitTriggers = false);
  // The same for a capsule whose end spheres of `radius` are centred on point1 and point2.
  std::optional<RaycastHit> capsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                        float maxDistance = kUnlimited, std::uint32_t layerMask = kAllLayers,
                                        bool hitTriggers = false);
  std::vector<RaycastHit> capsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                         float maxDistance = kUnlimited, std::uint32_t layerMask = kAllLayers,
                                         bool hitTriggers = false);
  // The colliders overlapping the sphere (touching counts), in the order they joined.
  std::vector<Collider*> overlapSphere(Vector3 center, float radius, std::uint32_t layerMask = kAllLayers,
                                       bool hitTriggers = false);
  // The same into `out` (cleared first), so a caller that keeps its buffer allocates nothing.
  void overlapSphere(Vector3 center, float radius, std::vector<Collider*>& out, std::uint32_t layerMask = kAllLayers,
                     bool hitTriggers = false);

  // Ignored pairs never meet. The choice belongs to the two colliders and lasts until either is destroyed.
  void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
  bool isCollisionIgnored(const Collider& a, const Collider& b) const;

  // Level geometry: the solid 3D colliders that stay put (no body, no trigger, no character
  // controller). visit(const Shape&) is called for each, as the world last read it; the version
  // changes whenever one joins, leaves or is read again.
  template <class Visit>
  void forEachLevelCollider(Visit&& visit) {
    admitJoined();
    for (const Proxy& proxy : proxies_) {
      if (proxy.collider && proxy.readAsLevel) visit(proxy.shape);
    }
  }
  std::uint64_t levelVersion() {
    admitJoined();
    return levelVersion_;
  }

  // Re-reads every collider (placement, fields, layer, body) and updates the tree: after moving
  // colliders that have no body, reparenting colliders under or away from a body, or changing fields.
  void syncTransforms();

 private:
  friend class Collider;
  friend class Rigidbody;
  friend class CharacterController;

  struct Proxy {
    Collider* collider = nullptr;  // null while the slot is free
    Rigidbody* body = nullptr;
    Shape shape = Shape::sphere(Vector3{0.0f}, 0.0f);
    Aabb box;                     // the shape's bounds
    std::uint64_t objectKey = 0;  // the collider's object id, for ignored pairs
    std::uint32_t serial = 0;     // when it joined: 1, 2, ... (0 while free)
    std::uint32_t layerBit = 0;
    int leaf = AabbTree::kNone;
    int moving = -1;    // its index in moving_ while it belongs to a body
    int bodySlot = -1;  // its index in its body's list of colliders
    bool trigger = false;
    bool flat = false;         // 2D
    bool mover = false;        // moves itself (Collider::movesItself)
    bool readAsLevel = false;  // level geometry when last read
    bool level() const { return !body && !trigger && !flat && !mover; }
    bool matches(std::uint32_t layerMask, bool hitTriggers) const {
      return (layerBit & layerMask) != 0 && (hitTriggers || !trigger);
    }
  };
  struct Pair {
    std::uint64_t key = 0;  // earlier serial << 32 | later serial: sorts pairs by join order
    int first = 0, second = 0;
    bool trigger = false;
    bool announced = false;   // its enter was delivered
    std::uint32_t found = 0;  // its place among this step's finds, which keeps the first of a key
    ShapeContact contact;     // filled in the step that finds it
  };
  enum class EventKind : std::uint8_t { Exit, Enter, Stay };
  struct Event {
    EventKind kind;
    Pair pair;
    Handle<Collider> first, second;
  };

  // A contact a sweep of a solid body or a character controller ended in, reported as a touch of
  // the two at the next step.
  struct SweepContact {
    int body = 0, other = 0;  // the proxies: the one that moved, the one it met
    std::uint32_t bodySerial = 0, otherSerial = 0;
    ShapeContact contact;  // the normal from the other towards the one that moved
  };
  // Where a cast hit, and which proxy.
  struct CastHit {
    RaycastHit hit;
    int proxy = -1;
  };

  void add(Collider& collider);
  void remove(Collider& collider);
  void forget(const Collider& collider);
  void add(Rigidbody& body);
  void remove(Rigidbody& body);
  Rigidbody* bodyOf(int proxy) const { return proxies_[proxy].body; }
  // The tree group of a proxy: its body's, none without one.
  static int groupOf(const Proxy& proxy);

  AabbTree& treeOf(bool flat) { return flat ? tree2D_ : tree3D_; }
  void admitJoined();                        // reads the colliders that joined since the last step or query
  void read(int proxy);                      // placement, fields and layer into the proxy, and its tree leaf
  void rebind(int proxy);                    // finds the proxy's body again
  void setBody(int proxy, Rigidbody* body);  // and keeps moving_ and the bodies' lists to match
  // Puts the body's colliders in their order in moving_, the order the step reads them in.
  void sortByMoving(Rigidbody& body);
  Rigidbody* findBody(const Collider& collider) const;
  bool ignored(const Proxy& a, const Proxy& b) const;
  void findPairs();
  void compare();  // last step's pairs against this step's: the events
  void deliver(const Event& event);
  bool valid(const Event& event) const;
  template <class Call>
  void notify(GameObject& object, Call&& call);

  // Calls visit(proxy, reach) for the proxies whose tree box `shape` may meet moving along the unit
  // `direction` within maxDistance; visit returns how far to look from then on.
  template <class Visit>
  void sweepTree(const Shape& shape, Vector3 direction, float maxDistance, Visit&& visit) const;
  // The nearest proxy `accept` lets through that the round `shape` meets moving along the unit
  // `direction` within maxDistance (equal distances to the earlier-joined), and every such hit.
  template <class Accept>
  std::optional<CastHit> castNearest(const Shape& shape, Vector3 direction, float maxDistance, Accept&& accept);
  template <class Accept>
  std::optional<RaycastHit> nearestRay(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                                       bool hitTriggers, Accept&& accept);
  template <class Accept>
  std::vector<RaycastHit> castAll(const Shape& shape, Vector3 direction, float maxDistance, Accept&& accept);
  std::optional<RaycastHit> cast(const Shape& shape, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                                 bool hitTriggers);
  std::vector<RaycastHit> castEvery(const Shape& shape, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                                    bool hitTriggers);
  // Whether the proxy `other` stands in the way of the collider in proxy `self`: a solid 3D collider
  // that is not its own (of its body or below its object) nor ignored with it; with staticOnly, one
  // without a body.
  bool blocks(int self, int other, bool staticOnly) const;
  // What one character move can meet, gathered by a single tree query: the proxies blocking `self`
  // whose tree leaves meet `reach`, in the order the tree visits them. The tree stays as it is
  // while the move runs, so a cast or push-out whose box lies within `reach` finds among these
  // exactly the proxies a tree query of its own would, in the same order.
  struct Blockers {
    int self = -1;
    Aabb reach;
    std::vector<int> proxies;
  };
  void gatherBlockers(int self, const Aabb& reach, Blockers& blockers);
  // Calls visit(proxy) for each proxy blocking blockers.self whose tree leaf overlaps `box`, from
  // the gathered list when `box` lies within its reach, else from the tree.
  template <class Visit>
  void visitBlockers(const Blockers& blockers, const Aabb& box, Visit&& visit) const;
  // Nearest blocking hit for `self` moving its (round) shape along `direction`.
  std::optional<CastHit> castFrom(int self, const Shape& shape, Vector3 direction, float maxDistance, bool staticOnly);
  // The same for a character move, among its gathered blockers.
  std::optional<CastHit> castFrom(const Blockers& blockers, const Shape& shape, Vector3 direction, float maxDistance);
  // The nearest blocking hit for `self` of a ray.
  std::optional<RaycastHit> rayFrom(int self, Vector3 origin, Vector3 direction, float maxDistance);
  // How far to move the (round) shape of a character to take it out of what blocks it, `skin` clear.
  Vector3 pushOut(const Blockers& blockers, const Shape& shape, float skin);
  // Notes that `self` moved into contact with `other` (a pair needs a body on either side).
  void touched(int self, const CastHit& hit);
  // Re-reads the proxies that move with the collider in proxy `self`: those of its body, or itself.
  void refreshMoved(int self);
  // A solid body's move over dt: swept against static colliders, bouncing off them with its
  // bounciness and losing speed along them to its friction.
  void moveSolid(Rigidbody& body, float dt);

  std::vector<Proxy> proxies_;
  std::vector<int> freeProxies_;
  std::vector<int> joined_;  // proxies not read yet
  std::vector<int> moving_;  // proxies that belong to a body
  std::vector<Rigidbody*> bodies_;
  AabbTree tree3D_, tree2D_;
  std::uint32_t serials_ = 0;
  int bodyGroups_ = 0;
  std::set<std::pair<std::uint64_t, std::uint64_t>> ignored_;

  std::vector<Pair> pairs_;  // the pairs as of the last step, by key
  std::vector<Pair> found_;  // this step's pairs while the step runs
  std::vector<Event> events_;
  std::vector<SweepContact> sweepContacts_;                    // this step's, from solid bodies
  Blockers moveBlockers_;                                      // the running character move's
  std::vector<std::pair<std::uint32_t, Vector3>> pushes_;      // a push-out pass's, by serial
  std::vector<std::pair<std::uint32_t, Collider*>> overlaps_;  // an overlap query's, by serial
  std::deque<std::vector<Handle<Behaviour>>> listeners_;       // one list per nesting level of delivery
  std::size_t depth_ = 0;
  std::uint64_t raycasts_ = 0;
  std::uint64_t levelVersion_ = 0;
};

}  // namespace iw
