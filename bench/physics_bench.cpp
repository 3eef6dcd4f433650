// Our physics next to Bullet's collision world on one generated scene: the cost of a closest-hit ray
// of 2, 10 and 30 m, of a closest-hit capsule sweep of 2 and 10 m (Bullet's convexSweepTest), of one
// trigger step (move the 35 capsules, then find what overlaps), and of one step of 35 walking
// characters with collide-and-slide (our CharacterController against btKinematicCharacterController,
// each on the scene standing on a ground box, followed by each side's pair finding).
//
// The scene, from a fixed seed on a 200 x 200 m area: 300 static boxes turned about y, 35 capsules
// walking at 1..5 m/s (turning back every 10 s so they stay in the area) and 20 static triggers,
// half spheres and half boxes. Ours: a PhysicsWorld stepped directly. Bullet: a btCollisionWorld over
// btDbvtBroadphase, static objects marked static and left out of its bounds updates as ours are,
// triggers without contact response, the step being performDiscreteCollisionDetection followed by a
// walk over the contact manifolds. On both sides rays skip triggers, and capsules meet boxes, triggers
// and each other. Before timing, both run the same rays and steps and print their hit and overlap
// counts, to show they answer the same questions. The overlap counts agree exactly; the ray counts
// differ by about 1%, every case a ray grazing a box, where Bullet's convex cast reports a hit point
// outside the box (by millimetres, on some grazing rays by metres) or misses a ray that starts within
// its 4 cm collision margin.
//
// bench/physics/run installs Bullet when missing, builds and runs this. It prints Google Benchmark's
// lines, then one table of the medians side by side.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/MedianRuns.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using iw::Vector3;

constexpr std::uint32_t kSeed = 20250611;
constexpr int kBoxes = 300, kCapsules = 35, kTriggers = 20;
constexpr float kHalfSide = 100.0f;
constexpr float kStep = 0.02f;
constexpr int kStepsPerLeg = 500;
constexpr float kCapsuleRadius = 0.4f, kCapsuleHeight = 1.8f;  // height from end to end
constexpr std::size_t kRays = 4096;                            // a power of two: rays are picked by mask
constexpr int kCheckSteps = 1000;
const std::vector<int> kRayLengths = {2, 10, 30};
const std::vector<int> kSweepLengths = {2, 10};
constexpr float kStepHeight = 0.3f;

struct BoxPlacement {
  Vector3 position;
  float yawDegrees;
  Vector3 size;
};
struct CapsuleStart {
  Vector3 position, velocity;
};
struct TriggerPlacement {
  Vector3 position;
  bool sphere;
  float radius;
  Vector3 size;
};
struct Ray {
  Vector3 origin, direction;
};
struct Layout {
  std::vector<BoxPlacement> boxes;
  std::vector<CapsuleStart> capsules;
  std::vector<TriggerPlacement> triggers;
  std::vector<Ray> rays;
  std::vector<Ray> sweeps;  // rays whose capsule starts clear of every box (casts skip what they start in)
};

Layout generate() {
  std::mt19937 random(kSeed);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  Layout layout;
  for (int i = 0; i < kBoxes; ++i) {
    Vector3 size{uniform(1, 8), uniform(1, 6), uniform(1, 8)};
    layout.boxes.push_back(
        {{uniform(-kHalfSide, kHalfSide), size.y / 2, uniform(-kHalfSide, kHalfSide)}, uniform(0, 360), size});
  }
  for (int i = 0; i < kCapsules; ++i) {
    float heading = uniform(0, 2 * 3.14159265f), speed = uniform(1, 5);
    layout.capsules.push_back({{uniform(-70, 70), kCapsuleHeight / 2, uniform(-70, 70)},
                               {speed * std::cos(heading), 0, speed * std::sin(heading)}});
  }
  for (int i = 0; i < kTriggers; ++i) {
    bool sphere = i % 2 == 0;
    float radius = uniform(2, 6);
    Vector3 size{uniform(4, 10), uniform(4, 10), uniform(4, 10)};
    layout.triggers.push_back(
        {{uniform(-70, 70), sphere ? radius : size.y / 2, uniform(-70, 70)}, sphere, radius, size});
  }
  for (std::size_t i = 0; i < kRays; ++i) {
    Vector3 origin{uniform(-kHalfSide, kHalfSide), uniform(0.2f, 3), uniform(-kHalfSide, kHalfSide)};
    layout.rays.push_back({origin, glm::normalize(Vector3{uniform(-1, 1), uniform(-0.3f, 0.3f), uniform(-1, 1)})});
  }
  std::vector<iw::Shape> boxes;
  for (const BoxPlacement& b : layout.boxes) {
    boxes.push_back(iw::Shape::box(b.position, iw::math::euler({0, b.yawDegrees, 0}), b.size * 0.5f));
  }
  while (layout.sweeps.size() < kRays) {
    Vector3 origin{uniform(-kHalfSide, kHalfSide), uniform(1.0f, 3), uniform(-kHalfSide, kHalfSide)};
    iw::Shape capsule = iw::Shape::capsule(origin, {0, 1, 0}, kCapsuleHeight / 2 - kCapsuleRadius, kCapsuleRadius);
    Ray sweep{origin, glm::normalize(Vector3{uniform(-1, 1), uniform(-0.3f, 0.3f), uniform(-1, 1)})};
    if (std::none_of(boxes.begin(), boxes.end(), [&](const iw::Shape& box) { return capsule.contact(box); })) {
      layout.sweeps.push_back(sweep);
    }
  }
  return layout;
}

// --- Ours ------------------------------------------------------------------------------------------

// Counts, on a trigger's object, the trigger pairs it is in at each step (an enter or a stay each).
struct OverlapCounter : iw::Behaviour {
  long* count = nullptr;
  void onTriggerEnter(iw::Collider&) override { ++*count; }
  void onTriggerStay(iw::Collider&) override { ++*count; }
};

class Ours {
 public:
  explicit Ours(const Layout& layout) : world_(iw::PhysicsWorld::of(engine_)) {
    for (const BoxPlacement& b : layout.boxes) {
      iw::GameObject& object = engine_.createObject("box");
      object.transform().setLocalPosition(b.position);
      object.transform().setLocalRotation(iw::math::euler({0, b.yawDegrees, 0}));
      object.addComponent<iw::BoxCollider>().size = b.size;
    }
    for (const CapsuleStart& c : layout.capsules) {
      iw::GameObject& object = engine_.createObject("capsule");
      object.transform().setLocalPosition(c.position);
      auto& capsule = object.addComponent<iw::CapsuleCollider>();
      capsule.radius = kCapsuleRadius;
      capsule.height = kCapsuleHeight;
      auto& body = object.addComponent<iw::Rigidbody>();
      body.velocity = c.velocity;
      bodies_.push_back(&body);
    }
    for (const TriggerPlacement& t : layout.triggers) {
      iw::GameObject& object = engine_.createObject("trigger");
      object.transform().setLocalPosition(t.position);
      if (t.sphere) {
        auto& sphere = object.addComponent<iw::SphereCollider>();
        sphere.radius = t.radius;
        sphere.isTrigger = true;
      } else {
        auto& box = object.addComponent<iw::BoxCollider>();
        box.size = t.size;
        box.isTrigger = true;
      }
      object.addComponent<OverlapCounter>().count = &overlaps_;
    }
  }

  bool ray(const Ray& r, float length) { return world_.raycast(r.origin, r.direction, length).has_value(); }
  // A standing capsule of the walkers' size whose centre starts at the ray's origin.
  bool sweep(const Ray& r, float length) {
    Vector3 half{0, kCapsuleHeight / 2 - kCapsuleRadius, 0};
    return world_.capsuleCast(r.origin - half, r.origin + half, kCapsuleRadius, r.direction, length).has_value();
  }

  // One step; returns the number of trigger pairs overlapping after it.
  long step() {
    if (++steps_ % kStepsPerLeg == 0) {
      for (iw::Rigidbody* body : bodies_) body->velocity = -body->velocity;
    }
    overlaps_ = 0;
    world_.step(kStep);
    return overlaps_;
  }

 private:
  iw::Engine engine_;
  iw::PhysicsWorld& world_;
  std::vector<iw::Rigidbody*> bodies_;
  long overlaps_ = 0;
  int steps_ = 0;
};

// The boxes on a ground box, and 35 characters walking through them with collide-and-slide.
class OurWalkers {
 public:
  explicit OurWalkers(const Layout& layout) : world_(iw::PhysicsWorld::of(engine_)) {
    iw::GameObject& ground = engine_.createObject("ground");
    ground.transform().setLocalPosition({0, -0.5f, 0});
    ground.addComponent<iw::BoxCollider>().size = {2 * kHalfSide + 20, 1, 2 * kHalfSide + 20};
    for (const BoxPlacement& b : layout.boxes) {
      iw::GameObject& object = engine_.createObject("box");
      object.transform().setLocalPosition(b.position);
      object.transform().setLocalRotation(iw::math::euler({0, b.yawDegrees, 0}));
      object.addComponent<iw::BoxCollider>().size = b.size;
    }
    for (const CapsuleStart& c : layout.capsules) {
      iw::GameObject& object = engine_.createObject("walker");
      object.transform().setLocalPosition({c.position.x, 0, c.position.z});
      auto& controller = object.addComponent<iw::CharacterController>();
      controller.radius = kCapsuleRadius;
      controller.height = kCapsuleHeight;
      controller.center = {0, kCapsuleHeight / 2, 0};
      controller.stepOffset = kStepHeight;
      object.addComponent<iw::Rigidbody>();  // so the step finds its pairs, as Bullet's ghosts do
      walkers_.push_back(&controller);
      velocities_.push_back(c.velocity);
    }
  }
  // One step; returns how far the walkers got in total.
  float step() {
    if (++steps_ % kStepsPerLeg == 0) {
      for (Vector3& v : velocities_) v = -v;
    }
    float moved = 0.0f;
    for (std::size_t i = 0; i < walkers_.size(); ++i) {
      Vector3 before = walkers_[i]->transform().position();
      walkers_[i]->move(velocities_[i] * kStep + Vector3{0, -9.81f * kStep * kStep, 0});
      moved += glm::length(walkers_[i]->transform().position() - before);
    }
    world_.step(kStep);
    return moved;
  }

 private:
  iw::Engine engine_;
  iw::PhysicsWorld& world_;
  std::vector<iw::CharacterController*> walkers_;
  std::vector<Vector3> velocities_;
  int steps_ = 0;
};

// --- Bullet ----------------------------------------------------------------------------------------

btVector3 toBullet(Vector3 v) { return {v.x, v.y, v.z}; }

// A Bullet collision world that owns its shapes and objects and takes the objects out before it goes.
class BulletWorld {
 public:
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

 protected:
  BulletWorld() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &configuration_) {
    world_.setForceUpdateAllAabbs(false);
  }
  ~BulletWorld() {
    for (const auto& object : objects_) world_.removeCollisionObject(object.get());
  }
  btCollisionObject& add(std::unique_ptr<btCollisionShape> shape, const btTransform& placement, int flags, int group,
                         int mask, int activation) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape.get());
    object->setWorldTransform(placement);
    object->setCollisionFlags(flags);
    object->setActivationState(activation);
    world_.addCollisionObject(object.get(), group, mask);
    shapes_.push_back(std::move(shape));
    objects_.push_back(std::move(object));
    return *objects_.back();
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btCollisionWorld world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

class Peer : BulletWorld {
 public:
  explicit Peer(const Layout& layout) {
    constexpr int kStatic = btCollisionObject::CF_STATIC_OBJECT;
    constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter, kTriggerGroup = btBroadphaseProxy::SensorTrigger;
    constexpr int kAll = btBroadphaseProxy::AllFilter;
    for (const BoxPlacement& b : layout.boxes) {
      btQuaternion turn(btVector3(0, 1, 0), glm::radians(b.yawDegrees));
      add(std::make_unique<btBoxShape>(toBullet(b.size * 0.5f)), btTransform(turn, toBullet(b.position)), kStatic,
          kStaticGroup, kAll ^ kStaticGroup, ISLAND_SLEEPING);
    }
    // Bullet's capsule height is the distance between the centres of its end spheres.
    shapes_.push_back(std::make_unique<btCapsuleShape>(kCapsuleRadius, kCapsuleHeight - 2 * kCapsuleRadius));
    btCollisionShape* capsule = shapes_.back().get();
    for (const CapsuleStart& c : layout.capsules) {
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(capsule);
      object->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(c.position)));
      object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
      object->setActivationState(DISABLE_DEACTIVATION);
      world_.addCollisionObject(object.get(), btBroadphaseProxy::KinematicFilter, kAll);
      capsules_.push_back(object.get());
      objects_.push_back(std::move(object));
      positions_.push_back(c.position);
      velocities_.push_back(c.velocity);
    }
    for (const TriggerPlacement& t : layout.triggers) {
      std::unique_ptr<btCollisionShape> shape;
      if (t.sphere) {
        shape = std::make_unique<btSphereShape>(t.radius);
      } else {
        shape = std::make_unique<btBoxShape>(toBullet(t.size * 0.5f));
      }
      add(std::move(shape), btTransform(btQuaternion::getIdentity(), toBullet(t.position)),
          kStatic | btCollisionObject::CF_NO_CONTACT_RESPONSE, kTriggerGroup, kAll ^ kStaticGroup ^ kTriggerGroup,
          ISLAND_SLEEPING);
    }
  }
  bool ray(const Ray& r, float length) {
    btVector3 from = toBullet(r.origin), to = toBullet(r.origin + r.direction * length);
    btCollisionWorld::ClosestRayResultCallback closest(from, to);
    closest.m_collisionFilterMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::SensorTrigger;
    world_.rayTest(from, to, closest);
    return closest.hasHit();
  }

  bool sweep(const Ray& r, float length) {
    btVector3 from = toBullet(r.origin), to = toBullet(r.origin + r.direction * length);
    btCollisionWorld::ClosestConvexResultCallback closest(from, to);
    closest.m_collisionFilterMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::SensorTrigger;
    world_.convexSweepTest(&sweepShape_, btTransform(btQuaternion::getIdentity(), from),
                           btTransform(btQuaternion::getIdentity(), to), closest);
    return closest.hasHit();
  }

  long step() {
    if (++steps_ % kStepsPerLeg == 0) {
      for (Vector3& v : velocities_) v = -v;
    }
    for (std::size_t i = 0; i < capsules_.size(); ++i) {
      positions_[i] += velocities_[i] * kStep;
      capsules_[i]->getWorldTransform().setOrigin(toBullet(positions_[i]));
    }
    world_.performDiscreteCollisionDetection();
    long overlaps = 0;
    for (int i = 0, n = dispatcher_.getNumManifolds(); i < n; ++i) {
      const btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(i);
      if (manifold->getBody0()->hasContactResponse() && manifold->getBody1()->hasContactResponse()) continue;
      for (int j = 0; j < manifold->getNumContacts(); ++j) {
        if (manifold->getContactPoint(j).getDistance() <= 0) {
          ++overlaps;
          break;
        }
      }
    }
    return overlaps;
  }

 private:
  btCapsuleShape sweepShape_{kCapsuleRadius, kCapsuleHeight - 2 * kCapsuleRadius};
  std::vector<btCollisionObject*> capsules_;
  std::vector<Vector3> positions_, velocities_;
  int steps_ = 0;
};

// The same walkers as ghost objects moved by Bullet's kinematic character controller.
class PeerWalkers : BulletWorld {
 public:
  explicit PeerWalkers(const Layout& layout) {
    broadphase_.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostPairs_);
    constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
    constexpr int kWalkerGroup = btBroadphaseProxy::CharacterFilter;
    addStatic(std::make_unique<btBoxShape>(btVector3(kHalfSide + 10, 0.5f, kHalfSide + 10)),
              btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    for (const BoxPlacement& b : layout.boxes) {
      btQuaternion turn(btVector3(0, 1, 0), glm::radians(b.yawDegrees));
      addStatic(std::make_unique<btBoxShape>(toBullet(b.size * 0.5f)), btTransform(turn, toBullet(b.position)));
    }
    for (const CapsuleStart& c : layout.capsules) {
      auto ghost = std::make_unique<btPairCachingGhostObject>();
      ghost->setCollisionShape(&capsule_);
      ghost->setWorldTransform(
          btTransform(btQuaternion::getIdentity(), btVector3(c.position.x, kCapsuleHeight / 2, c.position.z)));
      ghost->setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
      world_.addCollisionObject(ghost.get(), kWalkerGroup, kStaticGroup | kWalkerGroup);
      auto walker =
          std::make_unique<btKinematicCharacterController>(ghost.get(), &capsule_, kStepHeight, btVector3(0, 1, 0));
      walker->setGravity(btVector3(0, -9.81f, 0));
      walkers_.push_back(std::move(walker));
      ghosts_.push_back(std::move(ghost));
      velocities_.push_back(c.velocity);
    }
    world_.computeOverlappingPairs();
  }
  ~PeerWalkers() {
    for (const auto& ghost : ghosts_) world_.removeCollisionObject(ghost.get());
  }

  float step() {
    if (++steps_ % kStepsPerLeg == 0) {
      for (Vector3& v : velocities_) v = -v;
    }
    float moved = 0.0f;
    for (std::size_t i = 0; i < walkers_.size(); ++i) {
      btVector3 before = ghosts_[i]->getWorldTransform().getOrigin();
      walkers_[i]->setWalkDirection(toBullet(velocities_[i] * kStep));
      walkers_[i]->updateAction(&world_, kStep);
      moved += (ghosts_[i]->getWorldTransform().getOrigin() - before).length();
    }
    world_.computeOverlappingPairs();
    return moved;
  }

 private:
  void addStatic(std::unique_ptr<btCollisionShape> shape, const btTransform& placement) {
    add(std::move(shape), placement, btCollisionObject::CF_STATIC_OBJECT, btBroadphaseProxy::StaticFilter,
        btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter, ISLAND_SLEEPING);
  }

  btGhostPairCallback ghostPairs_;
  btCapsuleShape capsule_{kCapsuleRadius, kCapsuleHeight - 2 * kCapsuleRadius};
  std::vector<std::unique_ptr<btPairCachingGhostObject>> ghosts_;
  std::vector<std::unique_ptr<btKinematicCharacterController>> walkers_;
  std::vector<Vector3> velocities_;
  int steps_ = 0;
};

// --- Running -------------------------------------------------------------------------------------

// Google Benchmark's console output, keeping the median of each benchmark for the closing table.
class MedianTable : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }
  void print(const std::vector<std::pair<std::string, std::string>>& rows) const {
    fmt::print("\nmedian ns per operation       {:>10} {:>10} {:>12}\n", "ours", "Bullet", "Bullet/ours");
    for (const auto& [label, name] : rows) {
      auto ours = medians_.find(name + "/ours"), peer = medians_.find(name + "/bullet");
      if (ours == medians_.end() || peer == medians_.end()) {
        fmt::print("{:<29} (no median: filtered out, or fewer than 2 repetitions)\n", label);
        continue;
      }
      fmt::print("{:<29} {:>10.1f} {:>10.1f} {:>11.1f}x\n", label, ours->second, peer->second,
                 peer->second / ours->second);
    }
  }

 private:
  std::map<std::string, double> medians_;
};

// Both sides answer the same questions: the same rays hit, and the same number of trigger pairs
// overlap over the same steps (up to rounding at grazing contacts).
void printAgreement(const Layout& layout, Ours& ours, Peer& peer) {
  fmt::print("scene: {} boxes, {} capsules, {} triggers on {:.0f} x {:.0f} m, seed {}\n", kBoxes, kCapsules, kTriggers,
             2 * kHalfSide, 2 * kHalfSide, kSeed);
  for (int length : kRayLengths) {
    int oursHit = 0, peerHit = 0;
    for (const Ray& r : layout.rays) {
      oursHit += ours.ray(r, static_cast<float>(length));
      peerHit += peer.ray(r, static_cast<float>(length));
    }
    fmt::print("rays of {:>2} m hitting something, of {}: ours {}, Bullet {}\n", length, kRays, oursHit, peerHit);
  }
  for (int length : kSweepLengths) {
    int oursHit = 0, peerHit = 0;
    for (const Ray& r : layout.sweeps) {
      oursHit += ours.sweep(r, static_cast<float>(length));
      peerHit += peer.sweep(r, static_cast<float>(length));
    }
    fmt::print("capsule sweeps of {:>2} m hitting something, of {}: ours {}, Bullet {}\n", length, kRays, oursHit,
               peerHit);
  }
  long oursOverlaps = 0, peerOverlaps = 0;
  for (int i = 0; i < kCheckSteps; ++i) {
    oursOverlaps += ours.step();
    peerOverlaps += peer.step();
  }
  fmt::print("trigger pairs overlapping, summed over {} steps: ours {}, Bullet {}\n\n", kCheckSteps, oursOverlaps,
             peerOverlaps);
}

template <class Side>
void registerRays(const char* side, Side& scene, const Layout& layout, int length) {
  auto run = [&scene, &layout, length](benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
      benchmark::DoNotOptimize(scene.ray(layout.rays[next++ & (kRays - 1)], static_cast<float>(length)));
    }
  };
  benchmark::RegisterBenchmark(fmt::format("ray_{}m/{}", length, side).c_str(), run);
}

// Both sides' walkers cover about the same ground over the same steps.
void printWalking(OurWalkers& ours, PeerWalkers& peer) {
  double oursMoved = 0.0, peerMoved = 0.0;
  for (int i = 0; i < kCheckSteps; ++i) {
    oursMoved += ours.step();
    peerMoved += peer.step();
  }
  fmt::print("walkers' travel over {} steps: ours {:.0f} m, Bullet {:.0f} m\n\n", kCheckSteps, oursMoved, peerMoved);
}

template <class Side>
void registerSweeps(const char* side, Side& scene, const Layout& layout, int length) {
  auto run = [&scene, &layout, length](benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
      benchmark::DoNotOptimize(scene.sweep(layout.sweeps[next++ & (kRays - 1)], static_cast<float>(length)));
    }
  };
  benchmark::RegisterBenchmark(fmt::format("sweep_{}m/{}", length, side).c_str(), run);
}

template <class Side>
void registerWalk(const char* side, Side& scene) {
  benchmark::RegisterBenchmark(fmt::format("character_step/{}", side).c_str(), [&scene](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(scene.step());
  });
}

template <class Side>
void registerStep(const char* side, Side& scene) {
  benchmark::RegisterBenchmark(fmt::format("trigger_step/{}", side).c_str(), [&scene](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(scene.step());
  });
}

}  // namespace

int main(int argc, char** argv) {
  Layout layout = generate();
  Ours oursRays(layout), oursSteps(layout);
  Peer peerRays(layout), peerSteps(layout);
  printAgreement(layout, oursRays, peerRays);
  OurWalkers oursWalkers(layout);
  PeerWalkers peerWalkers(layout);
  printWalking(oursWalkers, peerWalkers);

  if (!iw::bench::initializeForMedians(argc, argv)) return 1;

  // Each pair runs back to back, under the same machine conditions.
  for (int length : kRayLengths) {
    registerRays("ours", oursRays, layout, length);
    registerRays("bullet", peerRays, layout, length);
  }
  for (int length : kSweepLengths) {
    registerSweeps("ours", oursRays, layout, length);
    registerSweeps("bullet", peerRays, layout, length);
  }
  registerStep("ours", oursSteps);
  registerStep("bullet", peerSteps);
  registerWalk("ours", oursWalkers);
  registerWalk("bullet", peerWalkers);

  MedianTable table;
  benchmark::RunSpecifiedBenchmarks(&table);
  table.print({{"closest-hit ray, 2 m", "ray_2m"},
               {"closest-hit ray, 10 m", "ray_10m"},
               {"closest-hit ray, 30 m", "ray_30m"},
               {"capsule sweep, 2 m", "sweep_2m"},
               {"capsule sweep, 10 m", "sweep_10m"},
               {"trigger step", "trigger_step"},
               {"35 characters' step", "character_step"}});
  benchmark::Shutdown();
}
