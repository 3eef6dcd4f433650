#include "app/PlaySession.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <charconv>
#include <ostream>

#include "app/ExitCodes.h"
#include "app/SessionTally.h"
#include "app/TranscriptWriter.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/DataCheck.h"
#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/Log.h"
#include "engine/SceneError.h"
#include "engine/TextFormat.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequests.h"
#include "engine/prefs/GuardedPreferenceStore.h"
#include "game/GameComponents.h"
#include "profile/CheckedPreferenceStore.h"
#include "startup/GameScenes.h"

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

// --scene names a scene by build index when it is a number, else by name.
std::optional<int> sceneIndex(const std::string& scene) {
  int index = 0;
  auto [end, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
  return ec == std::errc{} && end == scene.data() + scene.size() ? std::optional<int>(index) : std::nullopt;
}

}  // namespace

void printTranscript(Engine& engine, std::ostream& out, const TranscriptOptions& options) {
  TranscriptWriter& writer = TranscriptWriter::of(engine);
  writer.setOutput(&out, options.style);
  if (options.withAudio) {
    engine.audio().addListener([&writer](const AudioEvent& event) {
      writer.write("audio", fmt::format("audio {} \"{}\" {}", audioEventName(event.kind), event.clip, event.source),
                   {{"action", audioEventName(event.kind)}, {"clip", event.clip}, {"source", event.source}});
    });
  }
  engine.addSceneLoadedListener([&writer](const SceneInfo& scene) {
    writer.write("scene", fmt::format("scene {} ({})", scene.name, scene.buildIndex),
                 {{"name", scene.name}, {"index", scene.buildIndex}});
  });
  engine.application().addLinkListener([&writer](const std::string& link) {
    writer.write("link", "link " + link, {{"url", link}});
  });
  engine.addNoteListener([&writer](std::string_view kind, std::string_view note) {
    std::string oneLine;
    for (char c : note) oneLine += c == '\n' ? std::string("\\n") : std::string(1, c);
    writer.say(kind, oneLine);
  });
  if (!options.trace.empty()) {
    engine.addActiveListener([&writer, patterns = options.trace](GameObject& object, bool active) {
      std::string path = object.path();
      for (const std::string& pattern : patterns) {
        if (fnmatch(pattern.c_str(), path.c_str(), 0) == 0) {
          const char* kind = active ? "shown" : "hidden";
          writer.write(kind, fmt::format("{} {}", kind, path), {{"path", path}});
          return;
        }
      }
    });
  }
}

// The bot picks a match in the main menu, so match options need a start before it; a scene outside
// the game's flow never ends by itself, so it needs a time limit.
std::optional<std::string> playRefusal(const BuildList& scenes, const PlayOptions& options) {
  std::optional<int> index = options.scene ? sceneIndex(*options.scene) : 0;
  const BuildEntry* entry = index ? scenes.byIndex(*index) : scenes.byName(*options.scene);
  if (!entry) return std::nullopt;  // the load says what is missing
  const BuildEntry& start = *entry;
  const bool beforeMenu = start.index == GameScenes::kSplash || start.index == GameScenes::kMainMenu;
  const bool match = start.index >= GameScenes::kFirstMap && start.index < GameScenes::ofMap(GameScenes::kMapCount);
  if (!beforeMenu && (options.bot.mode || options.bot.map || options.bot.level)) {
    return fmt::format(
        "--mode, --map and --level choose the match the bot starts from the main menu, and --scene {} starts "
        "past it: leave them out, or start at the main menu (--scene {})",
        start.name, GameScenes::kMainMenuName);
  }
  if (!beforeMenu && !match && !options.seconds) {
    return fmt::format("scene {} has no end of its own: say how long to play with --seconds S", start.name);
  }
  return std::nullopt;
}

int runPlaySession(std::unique_ptr<PreferenceStore> prefs, Settings settings, const PlayOptions& options,
                   std::ostream& out, std::ostream& err) {
  registerGameComponents(ComponentRegistry::global());
  EngineConfig config;
  auto guarded = std::make_unique<GuardedPreferenceStore>(std::move(prefs));
  const GuardedPreferenceStore& writes = *guarded;
  config.prefs = std::make_unique<CheckedPreferenceStore>(std::move(guarded));
  config.seed = options.seed;
  config.dataDir = options.dataDir;
  config.settings = std::move(settings);
  config.analyticsOutbox = options.analyticsOutbox;
  Engine engine(std::move(config));
  engine.application().setLinkOpening(options.openLinks);

  TranscriptWriter& writer = TranscriptWriter::of(engine);
  LogCapture capture([&](LogLevel level, std::string_view line) {
    if (options.showLog) {
      writer.write("log", fmt::format("{}: {}", logLevelName(level), line),
                   {{"level", logLevelName(level)}, {"text", line}});
    } else if (level != LogLevel::Info) {
      err << fmt::format("{}: {}\n", logLevelName(level), line);
    }
  });
  printTranscript(engine, out, {options.showLog, options.trace, options.style});
  SessionTally tally(engine, writer);
  PlayerBot bot(engine, options.bot);

  try {
    engine.setBuildList(BuildList::load(engine.dataDir() / "scenes" / "build.json"));
    checkDataFiles(engine.dataDir(), engine.buildList());
    std::optional<int> index = options.scene ? sceneIndex(*options.scene) : 0;
    if (index) {
      engine.loadSceneNow(*index);
    } else {
      engine.loadSceneNow(*options.scene);
    }
  } catch (const SceneError& error) {
    err << "ironwake: " << error.what() << '\n';
    return kExitBadInput;
  }

  std::unique_ptr<Clock> clock =
      options.realTime ? std::unique_ptr<Clock>(std::make_unique<WallClock>()) : std::make_unique<SimulatedClock>();
  // A scene that fails to load, or a write to the profile that fails, ends the session.
  while (!engine.quitRequested() && !engine.lastSceneError() && !writes.failure() &&
         (!options.seconds || engine.time().unscaledTime + 1e-9 < *options.seconds)) {
    // On the simulated clock the network takes no game time: a frame waits for a request in flight
    // (at most its timeout), so a session replays the same way however fast the machine is.
    if (!options.realTime) engine.webRequests().waitForFinished(engine.webRequests().defaultTimeouts().totalSeconds);
    bot.beforeFrame();
    engine.tick(clock->nextFrameDelta());
  }
  engine.quit();
  tally.writeSummary();
  if (writes.failure()) {
    err << "ironwake: " << *writes.failure() << "; the session ended there, and what was saved before stays\n";
    return kExitProfile;
  }
  return engine.lastSceneError() ? kExitBadInput : kExitDone;
}

}  // namespace iw::app
