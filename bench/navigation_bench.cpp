// The navigation mesh on each gameplay map: the cost of building it from the map's level geometry
// (what a scene load pays on its first path query), of loading the same mesh from baked tile data
// instead (what a mesh baked into the scene files would cost), and of one path query between two of
// the map's spawn points (taken in turn).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/MedianRuns.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "match/MyNPCWaveManager.h"
#include "match/NPCSpawnPoint.h"
#include "profile/GameConfiguration.h"

namespace {

using iw::Vector3;

// The engine sits behind a pointer, so its address stays the same when a Map is moved into or
// within a vector.
struct Map {
  std::string name;
  std::unique_ptr<iw::Engine> engine;
  std::vector<Vector3> spawnPoints;
};

Map load(const std::string& name) {
  Map map{name, std::make_unique<iw::Engine>(), {}};
  iw::Engine& engine = *map.engine;
  engine.setBuildList(iw::BuildList::load(engine.dataDir() / "scenes" / "build.json"));
  // These settings are static rather than part of an engine, and are made before the load so that
  // they already hold while the scene loads.
  GameConfiguration::SetFirstTimePlay();
  GameConfiguration::SetSelectedMode(0);
  engine.loadSceneNow(name);
  // Emptied between the load and the first tick, so that frame already runs with both lists empty.
  // Each map loaded here has to set the manager's instance.
  MyNPCWaveManager::instance->typesOfNPC.clear();
  MyNPCWaveManager::instance->teamMembers.clear();
  engine.tick(1.0 / 60.0);
  for (iw::Transform* root : engine.rootTransforms()) {
    for (auto* point : root->gameObject().getComponentsInChildren<NPCSpawnPoint>(true)) {
      map.spawnPoints.push_back(point->transform().position());
    }
  }
  return map;
}

}  // namespace

int main(int argc, char** argv) {
  // Has to come before the first load, since scene files name their components by registered type.
  registerGameComponents(iw::ComponentRegistry::global());
  // The benchmarks registered below keep references into this vector, so it must not grow after
  // the next loop and must outlive the run.
  std::vector<Map> maps;
  for (const char* name : {"Map1", "Map2", "Map3", "Map4"}) maps.push_back(load(name));
  for (Map& map : maps) {
    iw::NavMesh& mesh = iw::NavMesh::of(*map.engine);
    fmt::print("{}: {} polygons, {} bytes of tile data, {} spawn points\n", map.name, mesh.polygonCount(),
               mesh.tileData().size(), map.spawnPoints.size());
  }

  if (!iw::bench::initializeForMedians(argc, argv)) return 1;

  for (Map& map : maps) {
    iw::NavMesh& mesh = iw::NavMesh::of(*map.engine);
    iw::PhysicsWorld& world = iw::PhysicsWorld::of(*map.engine);
    // This copy dies with the loop body, before the benchmarks run, so the loading benchmark
    // captures it by value.
    std::vector<unsigned char> baked = mesh.tileData();
    benchmark::RegisterBenchmark(fmt::format("navmesh_build/{}", map.name).c_str(), [&mesh](benchmark::State& state) {
      for (auto _ : state) mesh.rebuild();
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(fmt::format("navmesh_load_baked/{}", map.name).c_str(), [&world, baked](
                                                                                             benchmark::State& state) {
      for (auto _ : state) {
        // A fresh mesh each time, so its construction and destruction are timed along with the
        // load.
        iw::NavMesh copy(world);
        benchmark::DoNotOptimize(copy.load(baked));
      }
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(fmt::format("path_query/{}", map.name).c_str(),
                                 [&map, &mesh](benchmark::State& state) {
                                   // Kept outside the loop so that its storage can be reused from
                                   // one query to the next.
                                   std::vector<Vector3> corners;
                                   std::size_t next = 0, n = map.spawnPoints.size();
                                   for (auto _ : state) {
                                     // With n = 10 the queries go 0 to 3, 1 to 0, 2 to 7, and
                                     // repeat after 10. An even n never pairs a point with itself;
                                     // n = 9 does at next = 1, as 10 % 9 = 1. n must not be 0.
                                     Vector3 from = map.spawnPoints[next % n], to = map.spawnPoints[(next * 7 + 3) % n];
                                     ++next;
                                     benchmark::DoNotOptimize(mesh.findPath(from, to, corners));
                                   }
                                 });
  }
  // The lambdas registered above first run here, while maps is still alive.
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
