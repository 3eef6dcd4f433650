#include "app/PlaySession.h"

#include <fmt/format.h>

#include <charconv>
#include <ostream>

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneError.h"
#include "engine/TextFormat.h"
#include "game/GameComponents.h"

namespace iw::app {
namespace {

// Restores the previous log sink when the session ends.
class LogCapture {
 public:
  explicit LogCapture(LogSink sink) : previous_(setLogSink(std::move(sink))) {}
  ~LogCapture() { setLogSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

 private:
  LogSink previous_;
};

std::string stamp(const Engine& engine) { return "[" + text::fixed(engine.time().time, 3) + "]"; }

}  // namespace

void printTranscript(Engine& engine, std::ostream& out, bool withAudio) {
  if (withAudio) {
    engine.audio().addListener([&engine, &out](const AudioEvent& event) {
      out << fmt::format("{} audio {} \"{}\" {}\n", stamp(engine), audioEventName(event.kind), event.clip, event.source);
    });
  }
  engine.addSceneLoadedListener([&engine, &out](const SceneInfo& scene) {
    out << fmt::format("{} scene {} ({})\n", stamp(engine), scene.name, scene.buildIndex);
  });
  engine.application().addLinkListener(
      [&engine, &out](const std::string& link) { out << fmt::format("{} link {}\n", stamp(engine), link); });
}

int runPlaySession(std::unique_ptr<PreferenceStore> prefs, Settings settings, const PlayOptions& options,
                   std::ostream& out, std::ostream& err) {
  registerGameComponents(ComponentRegistry::global());
  EngineConfig config;
  config.prefs = std::move(prefs);
  config.seed = options.seed;
  config.settings = std::move(settings);
  Engine engine(std::move(config));
  engine.application().setLinkOpening(options.openLinks);

  LogCapture capture([&](LogLevel level, std::string_view line) {
    if (options.showLog) {
      out << fmt::format("{} {}: {}\n", stamp(engine), logLevelName(level), line);
    } else if (level != LogLevel::Info) {
      err << fmt::format("{}: {}\n", logLevelName(level), line);
    }
  });
  printTranscript(engine, out, options.showLog);

  try {
    engine.setBuildList(BuildList::load(engine.dataDir() / "scenes" / "build.json"));
    int index = 0;
    const std::string* name = options.scene ? &*options.scene : nullptr;
    if (name && std::from_chars(name->data(), name->data() + name->size(), index).ptr == name->data() + name->size()) {
      name = nullptr;
    }
    if (name) {
      engine.loadSceneNow(*name);
    } else {
      engine.loadSceneNow(index);
    }
  } catch (const SceneError& error) {
    err << "ironwake: " << error.what() << '\n';
    return 1;
  }

  std::unique_ptr<Clock> clock = options.realTime ? std::unique_ptr<Clock>(std::make_unique<WallClock>())
                                                   : std::make_unique<SimulatedClock>();
  while (!engine.quitRequested() && (!options.seconds || engine.time().unscaledTime + 1e-9 < *options.seconds)) {
    engine.tick(clock->nextFrameDelta());
  }
  engine.quit();
  return engine.lastSceneError() ? 1 : 0;
}

}  // namespace iw::app
