// A whole team battle, headless: the map scene loaded from its file, the player bot playing it
// from the objective panel to the result, every frame at 60 frames a second on the simulated
// clock. Reports simulated seconds per CPU second and the frames of the battle.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/PlayerBot.h"
#include "engine/BuildList.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/GameComponents.h"
#include "profile/GameConfiguration.h"

namespace {

void BM_TeamBattle(benchmark::State& state) {
  registerGameComponents(iw::ComponentRegistry::global());
  double simulated = 0.0;
  long frames = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    iw::EngineConfig config;
    config.seed = seed++;
    iw::Engine engine(std::move(config));
    engine.setBuildList(iw::BuildList::load(engine.dataDir() / "scenes" / "build.json"));
    GameConfiguration::SetFirstTimePlay();
    GameConfiguration::SetSelectedMode(2);
    GameConfiguration::SetSelectedEnvironment(static_cast<int>(state.range(0)));
    std::ostringstream transcript;
    iw::app::PlayerBot bot(engine, {.mode = 2, .map = static_cast<int>(state.range(0)), .level = {}, .matches = 1},
                           transcript);
    engine.loadSceneNow(static_cast<int>(state.range(0)) + 2);
    // A bound well past the longest battle (the 8:40 timer, the countdown, the result panels).
    for (long frame = 0; frame < 60L * 60 * 12 && !engine.quitRequested(); ++frame) {
      bot.beforeFrame();
      engine.tick(1.0 / 60.0);
      ++frames;
    }
    simulated += engine.time().time;
    if (bot.matchesPlayed() != 1) state.SkipWithError("the battle did not reach its result");
  }
  state.counters["simulated_s_per_cpu_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TeamBattle)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
