// A whole team battle, headless: the map scene loaded from its file, the player bot playing it
// from the objective panel to the result, every frame at 60 frames a second on the simulated
// clock. Reports simulated seconds per CPU second, the frames of the battle and the heap
// allocations of a frame of play (20 s in; fighters spawning and dying included), the engine's
// (the frame itself) and the bot's (its look at the frame and its input) apart.
#include <benchmark/benchmark.h>

#include "app/bot/PlayerBot.h"
#include "bench/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/DataAssets.h"
#include "game/GameComponents.h"
#include "profile/GameConfiguration.h"
#include "profile/WeaponsData.h"

namespace {

void BM_TeamBattle(benchmark::State& state) {
  registerGameComponents(iw::ComponentRegistry::global());
  double simulated = 0.0;
  long frames = 0;
  long battleFrames = 0, battleAllocations = 0, botAllocations = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    iw::EngineConfig config;
    config.seed = seed++;
    iw::Engine engine(std::move(config));
    engine.setBuildList(iw::BuildList::load(engine.dataDir() / "scenes" / "build.json"));
    GameConfiguration::SetFirstTimePlay();
    GameConfiguration::SetSelectedMode(GameMode::TeamBattle);
    GameConfiguration::SetSelectedEnvironment(static_cast<int>(state.range(0)));
    iw::app::PlayerBot bot(
        engine,
        {.mode = iw::kit::GameMode::TeamBattle, .map = static_cast<int>(state.range(0)), .level = {}, .matches = 1});
    // A session reads the weapon catalogue at its splash; a battle started on the map reads it here,
    // not when the bot first opens the weapon panel in the middle of play.
    engine.dataAssets().get<WeaponsData>("WeaponsData");
    engine.loadSceneNow(static_cast<int>(state.range(0)) + 2);
    // A bound well past the longest battle (the 8:40 timer, the countdown, the result panels).
    for (long frame = 0; frame < 60L * 60 * 12 && !engine.quitRequested(); ++frame) {
      // Frames of play (spawns and deaths among them) are where a match spends its time.
      bool playing = engine.time().timeScale > 0.0f && engine.time().time > 20.0;
      long byBot = 0, byEngine = 0;
      {
        bench::CountAllocations counting;
        bot.beforeFrame();
        byBot = counting.made();
      }
      {
        bench::CountAllocations counting;
        engine.tick(1.0 / 60.0);
        byEngine = counting.made();
      }
      if (playing) {
        battleAllocations += byEngine;
        botAllocations += byBot;
        ++battleFrames;
      }
      ++frames;
    }
    simulated += engine.time().time;
    if (bot.matchesPlayed() != 1) state.SkipWithError("the battle did not reach its result");
  }
  state.counters["simulated_s_per_cpu_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
  auto perFrame = [&](long allocations) {
    return battleFrames ? static_cast<double>(allocations) / static_cast<double>(battleFrames) : 0.0;
  };
  state.counters["allocations_per_play_frame"] = perFrame(battleAllocations);
  state.counters["bot_allocations_per_play_frame"] = perFrame(botAllocations);
}
BENCHMARK(BM_TeamBattle)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
