/*
 * Runs one play session through to its exit code, with the transcript wiring and the option checks
 * it needs. runPlaySession builds the game session, then the bot and the observer, and loads the
 * start scene; when a scene was named, it checks the level asked for, stores the choice the menu
 * would have made and starts the scene again. The loop then passes frames between observer, bot
 * and engine until something ends it. The exit code comes from finish, unless a failure of the
 * observer or the bot overrides it.
 */
#include "app/session/PlaySession.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <charconv>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "app/cli/ExitCodes.h"
#include "app/session/GameSession.h"
#include "app/session/Interrupt.h"
#include "app/session/TranscriptWriter.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "game/SceneStart.h"
#include "levels/GameController.h"
#include "profile/GameConfiguration.h"
#include "startup/GameScenes.h"

namespace iw::app {

// Text is an index only when the whole of it parses: "12" gives 12, while "12b" stops at the b and
// counts as a name, as do empty text and a number too large for an int.
std::optional<int> sceneIndex(const std::string& scene) {
  int index = 0;
  auto [end, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
  return ec == std::errc{} && end == scene.data() + scene.size() ? std::optional<int>(index) : std::nullopt;
}

void printTranscript(Engine& engine, std::ostream& out, const TranscriptOptions& options) {
  printTranscript(engine, &out, options);
}

// Listeners hear only what happens after this call, so GameSession makes it before the start scene
// loads. Each call registers a fresh set, so an engine needs just one.
void printTranscript(Engine& engine, std::ostream* out, const TranscriptOptions& options) {
  TranscriptWriter& writer = TranscriptWriter::of(engine);
  writer.setOutput(out, options.style);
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
  // Line breaks inside a note become the two characters \n, which keeps one note on one transcript
  // line.
  engine.addNoteListener([&writer](std::string_view kind, std::string_view note) {
    std::string oneLine;
    for (char c : note) oneLine += c == '\n' ? std::string("\\n") : std::string(1, c);
    writer.say(kind, oneLine);
  });
  if (!options.trace.empty()) {
    // The patterns are copied into the listener, which can outlive the options passed in.
    engine.addActiveListener([&writer, patterns = options.trace](GameObject& object, bool active) {
      std::string path = object.path();
      // The first match prints and returns, so an object that fits two globs gives one line.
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
  // The splash scene counts as before the menu, so match options are accepted with either start.
  const bool beforeMenu = start.index == GameScenes::kSplash || start.index == GameScenes::kMainMenu;
  // The level framework's scene takes --level as the level it opens with.
  const bool levelScene = start.name == GameScenes::kLevelFrameworkName;
  // Scenes the bot plays to a result, which ends the session.
  const bool match = (start.index >= GameScenes::kFirstMap && start.index < GameScenes::ofMap(GameScenes::kMapCount)) ||
                     start.index == GameScenes::kStory || levelScene;
  // --level passes on the level framework's scene, which opens with it, while --mode and --map are
  // refused on any start past the menu.
  if (!beforeMenu && (options.bot.mode || options.bot.map || (options.bot.level && !levelScene))) {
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

std::optional<std::string> levelRefusal(const SceneInfo& scene, const BotOptions& bot) {
  if (scene.name != GameScenes::kLevelFrameworkName || !bot.level || !GameController::instance) return std::nullopt;
  const int levels = static_cast<int>(GameController::instance->Levels.size());
  // Levels count from 0: with 5 of them, 4 is accepted and 5 is refused as outside "0 to 4".
  if (*bot.level < levels) return std::nullopt;
  return fmt::format("--level: scene {} has levels 0 to {}, not {}", scene.name, levels - 1, *bot.level);
}

namespace {

void storeChoiceOf(const SceneInfo& scene, const BotOptions& bot) {
  if (scene.buildIndex == GameScenes::kStory) {
    GameConfiguration::SetSelectedMode(kit::GameMode::Story);
    return;
  }
  // A map's scene plays that map, as the map screen would have stored it.
  if (scene.buildIndex >= GameScenes::kFirstMap && scene.buildIndex < GameScenes::ofMap(GameScenes::kMapCount)) {
    // The scene at kFirstMap + 2 stores environment 2. The mode is not touched here, so the one
    // already in the profile applies.
    GameConfiguration::SetSelectedEnvironment(scene.buildIndex - GameScenes::kFirstMap);
    return;
  }
  // Without --level the stored level and mode stay as the profile has them. With --level 3 the
  // stored number is 4.
  if (scene.name != GameScenes::kLevelFrameworkName || !bot.level) return;
  // The level menu stores its choice 1-based.
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::SelectedLevelKey, *bot.level + 1);
  GameConfiguration::SetSelectedMode(kit::GameMode::Waves);
}

}  // namespace

void storeStartingChoice(Engine& engine, const BotOptions& bot) {
  storeChoiceOf(engine.activeScene(), bot);
  // The scene started before its choice was stored: it starts again with it, before its first frame.
  startGameScene(engine, engine.activeScene());
}

int runPlaySession(std::unique_ptr<PreferenceStore> prefs, Settings settings, const PlayOptions& options,
                   std::ostream& out, std::ostream& err) {
  GameSession session(std::move(prefs), std::move(settings), options, &out, err);
  // The bot and the observer are declared after the session, so they are destroyed before the
  // engine they were made for.
  std::optional<PlayerBot> bot;
  if (options.botPlays) bot.emplace(session.engine(), options.bot);
  std::unique_ptr<FrameObserver> observer;
  try {
    // Made before the start scene loads. A failure here returns without finish, so no summary is
    // written.
    if (options.observe) observer = options.observe(session.engine());
  } catch (const std::runtime_error& error) {
    err << "ironwake: " << error.what() << '\n';
    return kExitBadInput;
  }
  if (!session.start()) return kExitBadInput;
  // The scene is loaded and has not played a frame: its levels can be counted before anything of
  // the choice is stored.
  if (options.scene) {
    const SceneInfo& scene = session.engine().activeScene();
    if (std::optional<std::string> why = levelRefusal(scene, options.bot)) {
      err << "ironwake: " << *why << '\n';
      return kExitBadInput;
    }
    storeStartingChoice(session.engine(), options.bot);
  }
  std::optional<std::string> observerFailure;
  // An interrupt is looked at between frames, so the frame in progress is completed first.
  while (!session.over() && !interruptRequested()) {
    if (observer && !observer->beforeFrame()) break;
    // The bot acts inside the frame, after any wait for web requests and before the tick, so its
    // input counts in that same tick.
    session.frame([&bot] {
      if (bot) bot->beforeFrame();
    });
    try {
      if (observer && !observer->afterFrame()) break;
    } catch (const std::runtime_error& error) {
      // Kept until after finish, so the summary is still written before the failure is reported.
      observerFailure = error.what();
      break;
    }
  }
  int code = session.finish();
  // An observer's failure, then a bot's, outranks the code from finish, even that of a failed
  // profile write, whose message finish has already printed.
  if (observerFailure) {
    err << "ironwake: " << *observerFailure << '\n';
    return kExitBadInput;
  }
  if (bot && bot->failure()) {
    err << "ironwake: the bot cannot play the match asked for: " << *bot->failure() << '\n';
    return kExitBadInput;
  }
  // An interrupt replaces only the code of a session that went well, and comes before the bot's
  // giving up: a session with both returns kExitInterrupted.
  if (code == kExitDone && interruptRequested()) return kExitInterrupted;
  return code == kExitDone && bot && bot->gaveUp() ? kExitGaveUp : code;
}

}  // namespace iw::app
