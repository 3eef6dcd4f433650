#pragma once
// `ironwake play`: runs the game from a scene of the build list on the simulated clock and prints
// a transcript, one line per scene load ("[<scaled time>] scene <name> (<index>)"), one per link the
// game opens ("[<scaled time>] link <url>") and, when asked, the debug log lines and the audio journal;
// a session that played matches closes with a summary of them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bot/PlayerBot.h"
#include "app/session/FrameObserver.h"
#include "app/session/TranscriptWriter.h"
#include "engine/core/Settings.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/BuildList.h"

namespace iw {
class Engine;
struct SceneInfo;
}  // namespace iw

namespace iw::app {

struct PlayOptions {
  std::optional<std::string> scene;  // a build-list name or index; build index 0 when absent
  std::optional<double> seconds;     // simulated real time; until the game quits when absent
  std::uint64_t seed = 0;
  std::filesystem::path dataDir;  // the engine's built-in data folder when empty
  bool showLog = false;
  bool realTime = false;                  // pace frames to the wall clock at 60 frames a second
  bool openLinks = false;                 // hand opened links to the system's opener as well
  bool offline = false;                   // the connectivity probe is answered inside the program
  std::vector<std::string> trace;         // globs over object paths: print their showing and hiding
  BotOptions bot;                         // the matches the player bot plays from the main menu
  std::filesystem::path analyticsOutbox;  // undelivered analytics events wait here; none when empty
  TranscriptStyle style = TranscriptStyle::Text;
  bool botPlays = true;  // the player bot works the controls
  // Follows every frame (a window); made once the engine exists.
  std::function<std::unique_ptr<FrameObserver>(Engine&)> observe;
};

struct TranscriptOptions {
  bool withAudio = false;          // each start and stop of a sound
  std::vector<std::string> trace;  // globs over object paths whose showing and hiding is printed
  TranscriptStyle style = TranscriptStyle::Text;
};

// From now on, writes a transcript line to `out` through the engine's TranscriptWriter for each
// scene load, opened link, time-scale change or pause and game note (popup messages), and what the
// options add.
void printTranscript(Engine& engine, std::ostream& out, const TranscriptOptions& options = {});
// The same where `out` may be null: then the lines reach only the writer's listeners (a session's tally).
void printTranscript(Engine& engine, std::ostream* out, const TranscriptOptions& options);

// The build index --scene names when it is a number (else it names a scene by name).
std::optional<int> sceneIndex(const std::string& scene);

// Why a session cannot run as `options` ask with these scenes (match options with a start past the
// main menu, a scene that never ends without --seconds), or nothing when it can.
std::optional<std::string> playRefusal(const BuildList& scenes, const PlayOptions& options);

// Why --level cannot be played on the loaded level framework's scene (it has fewer levels), or nothing.
std::optional<std::string> levelRefusal(const SceneInfo& scene, const BotOptions& bot);

// What the menu would have stored for a session started straight on a scene past it: the story mode
// for the story's scene; the map for a map's scene; for the level framework's, the level `bot.level` asks for, as that
// scene's level menu stores it, in a match of the waves mode. Stored once the scene is loaded and before its first
// frame; the scene's start then runs again, so the record of the running match holds the choice.
void storeStartingChoice(Engine& engine, const BotOptions& bot);

// Returns the exit code: 0 when the session ran, 1 when a scene could not be loaded, the bot could not
// choose the match asked for on the menu (a locked mode, map or level) or the frame observer failed
// (no window, a screenshot not written), 2 when a write to the profile failed (the session ends after
// that frame, reporting the cause to `err`), 4 when the bot gave up on the session.
int runPlaySession(std::unique_ptr<PreferenceStore> prefs, Settings settings, const PlayOptions& options,
                   std::ostream& out, std::ostream& err);

}  // namespace iw::app
