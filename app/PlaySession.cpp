/*
 * Runs one session from start to exit code. It wraps the profile store, builds the engine,
 * attaches the transcript, the bot and the observer, loads the first scene, and then repeats
 * frames until something asks to stop. The objects refer to each other by reference, so their
 * declaration order matters: whatever uses the engine is declared after it and destroyed before
 * it.
 */
#include "app/PlaySession.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <charconv>
#include <optional>
#include <ostream>
#include <stdexcept>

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

namespace iw::app {
namespace {

// Restores the previous log sink when the session ends.
class LogCapture {
 public:
  explicit LogCapture(LogSink sink) : previous_(setLogSink(std::move(sink))) {}
  ~LogCapture() { setLogSink(std::move(previous_)); }
  // A copy would put the previous sink back a second time.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

 private:
  LogSink previous_;
};

std::string stamp(const Engine& engine) { return "[" + text::fixed(engine.time().time, 3) + "]"; }

}  // namespace

void printTranscript(Engine& engine, std::ostream& out, const TranscriptOptions& options) {
  // Each listener holds its own copy of this lambda, but the copies still refer to the engine and
  // the stream, so both must outlive the listeners.
  auto line = [&engine, &out](const std::string& text) { out << stamp(engine) << ' ' << text << '\n'; };
  if (options.withAudio) {
    engine.audio().addListener([line](const AudioEvent& event) {
      line(fmt::format("audio {} \"{}\" {}", audioEventName(event.kind), event.clip, event.source));
    });
  }
  engine.addSceneLoadedListener(
      [line](const SceneInfo& scene) { line(fmt::format("scene {} ({})", scene.name, scene.buildIndex)); });
  engine.application().addLinkListener([line](const std::string& link) { line("link " + link); });
  engine.addTimeScaleListener([line](float scale) { line("time scale " + text::shortFloat(scale)); });
  engine.addNoteListener([line](std::string_view kind, std::string_view note) {
    std::string oneLine;
    // Writes a line break as the two characters \n, keeping one note to one transcript line.
    for (char c : note) oneLine += c == '\n' ? std::string("\\n") : std::string(1, c);
    line(fmt::format("{} {}", kind, oneLine));
  });
  if (!options.trace.empty()) {
    engine.addActiveListener([line, patterns = options.trace](GameObject& object, bool active) {
      std::string path = object.path();
      for (const std::string& pattern : patterns) {
        if (fnmatch(pattern.c_str(), path.c_str(), 0) == 0) {
          line(fmt::format("{} {}", active ? "shown" : "hidden", path));
          return;
        }
      }
    });
  }
}

int runPlaySession(std::unique_ptr<PreferenceStore> prefs, Settings settings, const PlayOptions& options,
                   std::ostream& out, std::ostream& err) {
  // Component types have to be registered before a scene that uses them is loaded.
  registerGameComponents(ComponentRegistry::global());
  EngineConfig config;
  auto guarded = std::make_unique<GuardedPreferenceStore>(std::move(prefs));
  // Taken before ownership moves into the checked store. Moving the pointer leaves the object
  // where it is, so this reference lets the loop watch for failed writes while the engine lives.
  const GuardedPreferenceStore& writes = *guarded;
  config.prefs = std::make_unique<CheckedPreferenceStore>(std::move(guarded));
  config.seed = options.seed;
  config.dataDir = options.dataDir;
  config.settings = std::move(settings);
  config.analyticsOutbox = options.analyticsOutbox;
  Engine engine(std::move(config));
  engine.application().setLinkOpening(options.openLinks);

  LogCapture capture([&](LogLevel level, std::string_view line) {
    if (options.showLog) {
      out << fmt::format("{} {}: {}\n", stamp(engine), logLevelName(level), line);
    } else if (level != LogLevel::Info) {
      err << fmt::format("{}: {}\n", logLevelName(level), line);
    }
  });
  // Showing the log also turns on the audio lines.
  printTranscript(engine, out, {options.showLog, options.trace});
  std::optional<PlayerBot> bot;
  if (options.botPlays) bot.emplace(engine, options.bot, out);
  std::unique_ptr<FrameObserver> observer;
  try {
    // The observer is made before any scene loads, so a window that cannot open ends the session
    // early.
    if (options.observe) observer = options.observe(engine);
  } catch (const std::runtime_error& error) {
    err << "ironwake: " << error.what() << '\n';
    return 1;
  }

  try {
    engine.setBuildList(BuildList::load(engine.dataDir() / "scenes" / "build.json"));
    checkDataFiles(engine.dataDir(), engine.buildList());
    int index = 0;
    const std::string* name = options.scene ? &*options.scene : nullptr;
    // Only text that is a number to its last character counts as an index: "3" loads scene 3,
    // while "3rd" stays a name. With no --scene, index stays 0 and the first scene loads.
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

  std::unique_ptr<Clock> clock =
      options.realTime ? std::unique_ptr<Clock>(std::make_unique<WallClock>()) : std::make_unique<SimulatedClock>();
  // A scene that fails to load, or a write to the profile that fails, ends the session.
  std::optional<std::string> observerFailure;
  // The small tolerance absorbs rounding in the summed frame times: with a limit of 1 s, a clock
  // at 0.9999999999 stops instead of running one more frame.
  while (!engine.quitRequested() && !engine.lastSceneError() && !writes.failure() &&
         (!options.seconds || engine.time().unscaledTime + 1e-9 < *options.seconds)) {
    // On the simulated clock the network takes no game time: a frame waits for a request in flight
    // (at most its timeout), so a session replays the same way however fast the machine is.
    if (!options.realTime) engine.webRequests().waitForFinished(engine.webRequests().defaultTimeouts().totalSeconds);
    // Bot and observer act before the tick, so that frame already sees their input. The observer
    // can end the session before the frame, which then does not run, or after it.
    if (bot) bot->beforeFrame();
    if (observer && !observer->beforeFrame()) break;
    engine.tick(clock->nextFrameDelta());
    try {
      if (observer && !observer->afterFrame()) break;
    } catch (const std::runtime_error& error) {
      // Remembered instead of returned at once, so that engine.quit() below still runs.
      observerFailure = error.what();
      break;
    }
  }
  // Runs however the loop ended, and before the failure check, so a write that fails during
  // quitting is reported too.
  engine.quit();
  if (observerFailure) {
    err << "ironwake: " << *observerFailure << '\n';
    return 1;
  }
  if (writes.failure()) {
    err << "ironwake: " << *writes.failure() << "; the session ended there, and what was saved before stays\n";
    return 2;
  }
  // Exit codes: 2 for a failed profile write, 1 for an observer or scene failure, otherwise 0.
  return engine.lastSceneError() ? 1 : 0;
}

}  // namespace iw::app
