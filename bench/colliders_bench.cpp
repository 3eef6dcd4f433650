// One object carrying many colliders (1,000, 4,000 and 10,000 spheres on one moving body, over a
// ground box): the cost of a simulated second of physics steps, to show how it grows with their
// number. The spheres lie in one 10 x 10 m patch, so the more there are the more of its own each one
// overlaps (hundreds at 10,000), and every one touches the ground: what the step must skip (pairs
// within the body) and what it must find (each sphere's pair with the ground).
#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kStepsPerSecond = 50;

void BM_CollidersOnOneObject(benchmark::State& state) {
  iw::Engine engine;
  iw::PhysicsWorld& world = iw::PhysicsWorld::of(engine);
  iw::GameObject& ground = engine.createObject("ground");
  ground.transform().setLocalPosition({0, -0.5f, 0});
  ground.addComponent<iw::BoxCollider>().size = {100, 1, 100};
  iw::GameObject& object = engine.createObject("cluster");
  object.addComponent<iw::Rigidbody>().velocity = {0.1f, 0, 0};
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(-5.0f, 5.0f), up(0.0f, 0.4f);
  for (long i = 0; i < state.range(0); ++i) {
    auto& sphere = object.addComponent<iw::SphereCollider>();
    sphere.radius = 0.5f;
    sphere.center = {across(random), up(random), across(random)};
  }
  world.step(kStep);
  for (auto _ : state) {
    for (int step = 0; step < kStepsPerSecond; ++step) world.step(kStep);
  }
  state.counters["colliders"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_CollidersOnOneObject)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
