// Costs of the engine's hot paths: per-frame update dispatch (next to a bare loop of virtual calls
// doing the same work, so the ratio reads off), routine resumes, routine starts and scene loading.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodecs.h"

namespace {

constexpr int kObjects = 10'000;
constexpr double kFrame = 1.0 / 60.0;

// Reports seconds per item (shown as ns) for `perIteration` items done in each iteration.
benchmark::Counter perItem(double perIteration) {
  return benchmark::Counter(perIteration, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// --- Update dispatch -------------------------------------------------------------------------

struct Counter : iw::Behaviour {
  int value = 0;
  void update() override { ++value; }
};

void BM_UpdateDispatch(benchmark::State& state) {
  iw::Engine engine;
  std::vector<Counter*> counters;
  counters.reserve(kObjects);
  for (int i = 0; i < kObjects; ++i) counters.push_back(&engine.createObject("c").addComponent<Counter>());
  engine.tick(kFrame);  // runs the pending starts, so every timed frame is a plain update frame
  for (auto _ : state) engine.tick(kFrame);
  long total = 0;
  for (const Counter* c : counters) total += c->value;
  benchmark::DoNotOptimize(total);
  if (total != static_cast<long>(kObjects) * (static_cast<long>(state.iterations()) + 1)) {
    state.SkipWithError("an update was lost");
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
  state.counters["per_behaviour"] = perItem(kObjects);
}
BENCHMARK(BM_UpdateDispatch)->Unit(benchmark::kMicrosecond);

// The same work as BM_UpdateDispatch without the engine: one virtual call per heap object. The first
// half is of one derived type and the second of another, so the compiler cannot turn the calls into
// direct ones while the branch predictor sees long runs of one target, as with the engine's list of
// one behaviour type.
struct Plain {
  virtual ~Plain() = default;
  virtual void update() = 0;
  int value = 0;
};
struct PlainUp final : Plain {
  void update() override { ++value; }
};
struct PlainDown final : Plain {
  void update() override { --value; }
};

void BM_VirtualCallBaseline(benchmark::State& state) {
  std::vector<std::unique_ptr<Plain>> objects;
  for (int i = 0; i < kObjects; ++i) {
    if (i < kObjects / 2) {
      objects.push_back(std::make_unique<PlainUp>());
    } else {
      objects.push_back(std::make_unique<PlainDown>());
    }
  }
  for (auto _ : state) {
    for (const auto& object : objects) object->update();
    benchmark::ClobberMemory();
  }
  long total = 0;
  for (const auto& object : objects) total += object->value;
  benchmark::DoNotOptimize(total);
  state.SetItemsProcessed(state.iterations() * kObjects);
  state.counters["per_behaviour"] = perItem(kObjects);
}
BENCHMARK(BM_VirtualCallBaseline)->Unit(benchmark::kMicrosecond);

// --- Routine resumes -------------------------------------------------------------------------

long g_resumes = 0;

// Waits `phase` first so that the wake-ups spread over the 30 frames of a half second, as in a
// scene whose objects appeared at different times, then wakes every half second.
struct Looper : iw::Behaviour {
  double phase = 0.0;
  void start() override { startRoutine(loop()); }
  iw::Routine loop() {
    co_await iw::seconds(phase);
    while (true) {
      co_await iw::seconds(0.5);
      ++g_resumes;
    }
  }
};

void BM_RoutineResume(benchmark::State& state) {
  iw::Engine engine;
  for (int i = 0; i < kObjects; ++i) {
    engine.createObject("r").addComponent<Looper>().phase = (i % 30) * kFrame;
  }
  for (int i = 0; i < 31; ++i) engine.tick(kFrame);  // every loop is past its phase wait
  g_resumes = 0;
  for (auto _ : state) engine.tick(kFrame);
  benchmark::DoNotOptimize(g_resumes);
  if (state.iterations() >= 30 && g_resumes == 0) state.SkipWithError("no routine resumed");
  state.counters["resumes"] = benchmark::Counter(static_cast<double>(g_resumes), benchmark::Counter::kAvgIterations);
  state.counters["per_resume"] =
      benchmark::Counter(static_cast<double>(g_resumes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

// --- Routine starts --------------------------------------------------------------------------

struct Owner : iw::Behaviour {};

iw::Routine waitOneFrame() { co_await iw::nextFrame(); }

void BM_StartRoutine(benchmark::State& state) {
  constexpr int kBatch = 1'000;  // started routines finish at the next frame, so at most this many live
  iw::Engine engine;
  Owner& owner = engine.createObject("owner").addComponent<Owner>();
  engine.tick(kFrame);
  int started = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(owner.startRoutine(waitOneFrame()));
    if (++started == kBatch) {
      state.PauseTiming();
      engine.tick(kFrame);
      started = 0;
      state.ResumeTiming();
    }
  }
  if (engine.routines().runningCount() > static_cast<std::size_t>(kBatch)) state.SkipWithError("routines piled up");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StartRoutine);

// --- Scene loading ---------------------------------------------------------------------------

struct Cell : iw::Behaviour {
  int value = 0;
  float speed = 0.0f;
  std::string label;
  iw::Vector3 offset{0.0f};
  iw::Handle<iw::GameObject> next;
  static void reflect(iw::FieldList<Cell>& f) {
    f.field("value", &Cell::value)
        .field("speed", &Cell::speed)
        .field("label", &Cell::label)
        .field("offset", &Cell::offset)
        .field("next", &Cell::next, iw::kFieldRequired);
  }
};

// A scene of 1,000 objects: 50 roots of 19 children each; every object's Cell refers to the next
// object of the file, the last one to the first.
class SceneFile {
 public:
  static constexpr int kRoots = 50, kChildren = 19, kCount = kRoots * (kChildren + 1);

  SceneFile() : path_(std::filesystem::temp_directory_path() / fmt::format("ironwake-bench-scene-{}.json", getpid())) {
    auto objectAt = [](int index) {
      return nlohmann::json{{"id", fmt::format("o{}", index)},
                            {"name", fmt::format("Object{}", index)},
                            {"position", {index, 0.5 * index, -index}},
                            {"components",
                             {{{"type", "Cell"},
                               {"fields",
                                {{"value", index},
                                 {"speed", 1.5 * index},
                                 {"label", fmt::format("cell {}", index)},
                                 {"offset", {1, 2, 3}},
                                 {"next", fmt::format("@o{}", (index + 1) % kCount)}}}}}}};
    };
    nlohmann::json objects = nlohmann::json::array();
    int index = 0;
    for (int r = 0; r < kRoots; ++r) {
      nlohmann::json root = objectAt(index++);
      root["children"] = nlohmann::json::array();
      for (int c = 0; c < kChildren; ++c) root["children"].push_back(objectAt(index++));
      objects.push_back(std::move(root));
    }
    std::ofstream(path_) << nlohmann::json{{"objects", objects}}.dump(2);
  }
  ~SceneFile() { std::filesystem::remove(path_); }
  SceneFile(const SceneFile&) = delete;
  SceneFile& operator=(const SceneFile&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void BM_LoadScene1000(benchmark::State& state) {
  static const SceneFile file;
  iw::ComponentRegistry::global().add<Cell>("Cell");
  std::optional<iw::Engine> engine;
  for (auto _ : state) {
    engine.emplace();
    engine->loadSceneFile(file.path(), iw::SceneInfo{0, "Bench"});
    benchmark::DoNotOptimize(engine->rootTransforms().data());
    state.PauseTiming();
    if (engine->rootTransforms().size() != SceneFile::kRoots) state.SkipWithError("the scene did not load whole");
    engine.reset();  // tearing the scene down is not part of loading it
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * SceneFile::kCount);
  state.counters["per_object"] = perItem(SceneFile::kCount);
}
BENCHMARK(BM_LoadScene1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
