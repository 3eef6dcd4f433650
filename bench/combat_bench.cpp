// One frame of a fight: 40 fighters, 20 a side, facing each other across a field, each looking for
// the nearest enemy in sight (one ray per candidate) and shooting at it. And one frame of the
// fighters' senses alone for 10, 40 and 100 fighters in the same formation, in the noise of a fight:
// how their cost grows with their number. And frames of fighters in ranks, two sides, nobody dying,
// for 10, 40, 160 and 640 fighters, standing watch or hunting: the median and 99th percentile of a
// frame's time and the heap allocations a frame makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "kit/FighterBrain.h"
#include "kit/FighterSenses.h"
#include "kit/NoiseReports.h"

namespace {

enum class Mind { Brain, Senses };

void buildFight(iw::Engine& engine, int perSide, Mind mind = Mind::Brain,
                iw::kit::FighterOrder order = iw::kit::FighterOrder::StandWatch) {
  auto& registry = engine.createObject("Registry").addComponent<iw::kit::FighterRegistry>();
  for (int side = 1; side <= 2; ++side) {
    for (int i = 0; i < perSide; ++i) {
      iw::GameObject& object = engine.createObject("fighter");
      object.setActive(false);
      const int row = i / 10, column = i % 10;  // ranks of ten
      object.transform().setLocalPosition({static_cast<float>(column) * 3.0f - 13.5f, 0.0f,
                                           (side == 1 ? -12.0f : 12.0f) + static_cast<float>(row) * 3.0f});
      auto& body = object.addComponent<iw::CapsuleCollider>();
      body.height = 2.0f;
      body.center = {0, 1, 0};
      auto& damage = object.addComponent<iw::kit::CharacterDamage>();
      damage.side = side;
      damage.hitPoints = 1e9f;  // nobody dies: every frame is a full fight
      if (mind == Mind::Brain) {
        auto& brain = object.addComponent<iw::kit::FighterBrain>();
        brain.order = order;
        brain.registry = iw::Handle<iw::kit::FighterRegistry>(&registry);
      } else {
        // Each side faces the other.
        object.transform().setLocalRotation(iw::math::euler({0.0f, side == 1 ? 0.0f : 180.0f, 0.0f}));
        object.addComponent<iw::kit::FighterSenses>().registry = iw::Handle<iw::kit::FighterRegistry>(&registry);
      }
      object.setActive(true);
    }
  }
}

void BM_FightFrame(benchmark::State& state) {
  iw::Engine engine;
  // The argument is the total of both sides and should be even, as the division drops a remainder.
  buildFight(engine, static_cast<int>(state.range(0)) / 2);
  // Warm-up frames keep start-up work out of the timing and out of both baselines.
  for (int i = 0; i < 10; ++i) engine.tick(1.0 / 60.0);
  std::uint64_t raysBefore = iw::PhysicsWorld::of(engine).raycastsMade();
  long allocations = 0;
  {
    // Scoped tightly around the loop, so that filling in the counters below is not counted as
    // allocations of the fight.
    bench::CountAllocations counting;
    for (auto _ : state) engine.tick(1.0 / 60.0);
    allocations = counting.made();
  }
  // raycastsMade is a running total, so the warm-up's rays are subtracted before averaging over
  // the iterations.
  state.counters["rays_per_frame"] =
      benchmark::Counter(static_cast<double>(iw::PhysicsWorld::of(engine).raycastsMade() - raysBefore),
                         benchmark::Counter::kAvgIterations);
  state.counters["fighters"] = static_cast<double>(state.range(0));
  state.counters["allocations_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FightFrame)->Arg(40)->Unit(benchmark::kMicrosecond);

// The sight rays of one such frame alone: every fighter to every enemy (the brains' worst case).
void BM_FightSightRays(benchmark::State& state) {
  iw::Engine engine;
  int perSide = static_cast<int>(state.range(0)) / 2;
  buildFight(engine, perSide);
  engine.tick(1.0 / 60.0);
  iw::PhysicsWorld& physics = iw::PhysicsWorld::of(engine);
  std::vector<iw::Vector3> a, b;
  for (const iw::Transform* root : engine.rootTransforms()) {
    if (auto* damage = root->gameObject().getComponent<iw::kit::CharacterDamage>()) {
      iw::Vector3 eye = root->position() + iw::Vector3{0, 1.6f, 0};
      (damage->side == 1 ? a : b).push_back(eye);
    }
  }
  for (auto _ : state) {
    for (const iw::Vector3& from : a) {
      for (const iw::Vector3& to : b) {
        benchmark::DoNotOptimize(physics.raycast(from, to - from, glm::length(to - from)));
      }
    }
    for (const iw::Vector3& from : b) {
      for (const iw::Vector3& to : a) {
        benchmark::DoNotOptimize(physics.raycast(from, to - from, glm::length(to - from)));
      }
    }
  }
  state.counters["rays"] = static_cast<double>(2 * a.size() * b.size());
}
BENCHMARK(BM_FightSightRays)->Arg(40)->Unit(benchmark::kMicrosecond);

// One frame of senses: every fighter looks on its own schedule, and the fight makes as many noises as
// fighters firing every 0.8 s would (one in 48 of them a frame at 60 frames a second).
void BM_SensesFrame(benchmark::State& state) {
  iw::Engine engine;
  int fighters = static_cast<int>(state.range(0));
  buildFight(engine, fighters / 2, Mind::Senses);
  std::vector<std::pair<iw::Transform*, int>> shooters;  // and their sides
  for (iw::Transform* root : engine.rootTransforms()) {
    if (auto* damage = root->gameObject().getComponent<iw::kit::CharacterDamage>()) {
      shooters.emplace_back(root, damage->side);
    }
  }
  for (int i = 0; i < 30; ++i) engine.tick(1.0 / 60.0);
  iw::kit::NoiseReports& noises = iw::kit::NoiseReports::of(engine);
  std::uint64_t raysBefore = iw::PhysicsWorld::of(engine).raycastsMade();
  long allocations = 0;
  double shots = 0.0;
  std::size_t next = 0;
  {
    bench::CountAllocations counting;
    for (auto _ : state) {
      for (shots += static_cast<double>(fighters) / 48.0; shots >= 1.0; shots -= 1.0) {
        auto [shooter, side] = shooters[next++ % shooters.size()];
        noises.report(shooter->position() + iw::Vector3{0, 1.4f, 0}, iw::kit::NoiseReports::kShot,
                      iw::Handle<iw::GameObject>(&shooter->gameObject()), side);
      }
      engine.tick(1.0 / 60.0);
    }
    allocations = counting.made();
  }
  state.counters["rays_per_frame"] =
      benchmark::Counter(static_cast<double>(iw::PhysicsWorld::of(engine).raycastsMade() - raysBefore),
                         benchmark::Counter::kAvgIterations);
  state.counters["fighters"] = static_cast<double>(fighters);
  state.counters["allocations_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SensesFrame)->Arg(10)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

// Frames of fighters in ranks (range 0: how many; range 1: 0 standing watch, 1 hunting), after a
// second of settling in; each frame timed on its own.
void BM_FighterRanks(benchmark::State& state) {
  iw::Engine engine;
  int fighters = static_cast<int>(state.range(0));
  bool hunting = state.range(1) == 1;
  buildFight(engine, fighters / 2, Mind::Brain,
             hunting ? iw::kit::FighterOrder::Hunt : iw::kit::FighterOrder::StandWatch);
  for (int i = 0; i < 60; ++i) engine.tick(1.0 / 60.0);
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(state.max_iterations));
  long allocations = 0;
  {
    bench::CountAllocations counting;
    for (auto _ : state) {
      auto start = std::chrono::steady_clock::now();
      engine.tick(1.0 / 60.0);
      micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    allocations = counting.made();
  }
  std::sort(micros.begin(), micros.end());
  auto at = [&](double share) {
    return micros[static_cast<std::size_t>(share * static_cast<double>(micros.size() - 1))];
  };
  state.counters["fighters"] = fighters;
  state.counters["p50_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["allocations_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FighterRanks)
    ->ArgsProduct({{10, 40, 160, 640}, {0, 1}})
    ->ArgNames({"fighters", "hunting"})
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
