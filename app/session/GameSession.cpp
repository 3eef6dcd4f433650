#include "app/session/GameSession.h"

#include <fmt/format.h>

#include <charconv>
#include <ostream>

#include "app/cli/ExitCodes.h"
#include "app/session/Interrupt.h"
#include "app/session/TranscriptWriter.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequests.h"
#include "engine/prefs/GuardedPreferenceStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/DataCheck.h"
#include "engine/scene/SceneError.h"
#include "game/GameComponents.h"
#include "profile/CheckedPreferenceStore.h"

namespace iw::app {
namespace {

// Sessions on several threads share the registry: it is filled once, before the first.
void registerComponentsOnce() {
  static const bool registered = (registerGameComponents(ComponentRegistry::global()), true);
  (void)registered;
}

}  // namespace

// Restores the previous log sink when the session ends.
class GameSession::LogCapture {
 public:
  explicit LogCapture(LogSink sink) : previous_(setLogSink(std::move(sink))) {}
  ~LogCapture() { setLogSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

 private:
  LogSink previous_;
};

GameSession::GameSession(std::unique_ptr<PreferenceStore> prefs, Settings settings, const PlayOptions& options,
                         std::ostream* out, std::ostream& err)
    : options_(options), err_(err) {
  registerComponentsOnce();
  EngineConfig config;
  auto guarded = std::make_unique<GuardedPreferenceStore>(std::move(prefs));
  writes_ = guarded.get();
  config.prefs = std::make_unique<CheckedPreferenceStore>(std::move(guarded));
  config.seed = options.seed;
  config.dataDir = options.dataDir;
  config.settings = std::move(settings);
  config.analyticsOutbox = options.analyticsOutbox;
  engine_ = std::make_unique<Engine>(std::move(config));
  engine_->application().setLinkOpening(options.openLinks);
  // Offline, the probe's address answers "no content" at once, as a reachable one would; the
  // probe, its 10 s loop and the retry panel run as ever.
  if (options.offline) engine_->webRequests().answerLocally(engine_->settings().getString("probe.url"), {204, "", ""});

  transcript_ = &TranscriptWriter::of(*engine_);
  capture_ = std::make_unique<LogCapture>([this](LogLevel level, std::string_view line) {
    if (options_.showLog) {
      transcript_->write("log", fmt::format("{}: {}", logLevelName(level), line),
                         {{"level", logLevelName(level)}, {"text", line}});
    } else if (level == LogLevel::Warning || (level == LogLevel::Error && options_.style != TranscriptStyle::Quiet)) {
      // The game's own error lines are part of its debug log, which a quiet session leaves out;
      // warnings about the profile and the data reach the user whatever the style.
      err_ << fmt::format("{}: {}\n", logLevelName(level), line);
    }
  });
  printTranscript(*engine_, out, {options.showLog, options.trace, options.style});
  tally_ = std::make_unique<SessionTally>(*engine_, *transcript_);
  clock_ = options.realTime ? std::unique_ptr<Clock>(std::make_unique<WallClock>())
                            : std::unique_ptr<Clock>(std::make_unique<SimulatedClock>());
}

GameSession::~GameSession() = default;

bool GameSession::start() {
  try {
    engine_->setBuildList(BuildList::load(engine_->dataDir() / "scenes" / "build.json"));
    checkDataFiles(engine_->documents(), engine_->dataDir(), engine_->buildList());
    std::optional<int> index = options_.scene ? sceneIndex(*options_.scene) : 0;
    if (index) {
      engine_->loadSceneNow(*index);
    } else {
      engine_->loadSceneNow(*options_.scene);
    }
  } catch (const SceneError& error) {
    err_ << "ironwake: " << error.what() << '\n';
    return false;
  }
  return true;
}

bool GameSession::over() const {
  return engine_->quitRequested() || engine_->lastSceneError() || writes_->failure() ||
         (options_.seconds && engine_->time().unscaledTime + 1e-9 >= *options_.seconds);
}

void GameSession::frame(const std::function<void()>& beforeTick) {
  // On the simulated clock the network takes no game time: a frame waits for a request in flight
  // (at most its timeout), so a session replays the same way however fast the machine is.
  if (!options_.realTime) engine_->webRequests().waitForFinished(engine_->webRequests().defaultTimeouts().totalSeconds);
  if (beforeTick) beforeTick();
  engine_->tick(clock_->nextFrameDelta());
}

int GameSession::finish() {
  engine_->quit();
  // A session stopped by Ctrl-C says what it came to, even before its first result.
  tally_->writeSummary(interruptRequested());
  if (writes_->failure()) {
    err_ << "ironwake: " << *writes_->failure() << "; the session ended there, and what was saved before stays\n";
    return kExitProfile;
  }
  return engine_->lastSceneError() ? kExitBadInput : kExitDone;
}

}  // namespace iw::app
