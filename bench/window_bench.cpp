// A drawn match: the waves match on Map1 played by the bot in the window (the 3D view, the HUD, the
// text), one fixed step of 1/60 s per frame, the frames not held to the display's refresh. Reports the
// median and 90th percentile of the whole frame (the engine's frame, drawing and showing it) and of
// the drawing alone, over 600 frames after 2 s of play. Needs a display: bench/window/run gives it
// an Xvfb of its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/bot/PlayerBot.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "render/WindowSession.h"

namespace {

using Clock = std::chrono::steady_clock;

double percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_DrawnMatchFrame(benchmark::State& state) {
  registerGameComponents(iw::ComponentRegistry::global());
  constexpr int kWarmUp = 120, kFrames = 600;
  std::vector<double> frames, drawing;
  for (auto _ : state) {
    iw::EngineConfig config;
    config.seed = 1;
    iw::Engine engine(std::move(config));
    engine.setBuildList(iw::BuildList::load(engine.dataDir() / "scenes" / "build.json"));
    iw::app::PlayerBot bot(engine, {});
    iw::app::WindowOptions options;
    options.watchOnly = true;
    iw::render::WindowSession window(engine, options);
    engine.loadSceneNow("Map1");
    for (int frame = 0; frame < kWarmUp + kFrames && !engine.quitRequested(); ++frame) {
      bot.beforeFrame();
      window.beforeFrame();
      const auto start = Clock::now();
      engine.tick(1.0 / 60.0);
      const auto ticked = Clock::now();
      window.afterFrame();
      const auto shown = Clock::now();
      if (frame < kWarmUp) continue;
      frames.push_back(millis(shown - start));
      drawing.push_back(millis(shown - ticked));
    }
  }
  if (frames.empty()) {
    state.SkipWithError("the match ended before it was measured");
    return;
  }
  state.counters["frame_ms_median"] = percentile(frames, 0.5);
  state.counters["frame_ms_p90"] = percentile(frames, 0.9);
  state.counters["draw_ms_median"] = percentile(drawing, 0.5);
  state.counters["draw_ms_p90"] = percentile(drawing, 0.9);
  state.counters["frames"] = static_cast<double>(frames.size());
}
BENCHMARK(BM_DrawnMatchFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
