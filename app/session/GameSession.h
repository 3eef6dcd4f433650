#pragma once
// A game running headless, as `play`, `run-script` and `simulate` drive it: the engine on the
// checked and guarded profile, its transcript and log lines, the build list and the start scene, and
// the frame loop on the simulated clock (or the wall clock), until the game quits, a scene fails to
// load, a write to the profile fails or the time limit passes.
#include <functional>
#include <iosfwd>
#include <memory>

#include "app/session/PlaySession.h"
#include "app/session/SessionTally.h"

namespace iw {
class Clock;
class Engine;
class GuardedPreferenceStore;
}  // namespace iw

namespace iw::app {

class GameSession {
 public:
  // Lines of the transcript go to `out` (none when null), warnings and errors to `err`.
  GameSession(std::unique_ptr<PreferenceStore> prefs, Settings settings, const PlayOptions& options, std::ostream* out,
              std::ostream& err);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  Engine& engine() { return *engine_; }
  TranscriptWriter& transcript() { return *transcript_; }
  const SessionTally& tally() const { return *tally_; }

  // Loads the build list, checks the data files and loads the start scene; false, with the loader's
  // message on `err`, when any of them fails.
  bool start();
  bool over() const;
  // One frame; `beforeTick` works the controls once the network has answered.
  void frame(const std::function<void()>& beforeTick = {});
  // Quits the game, writes the summary and returns the exit code, reporting a failed write.
  int finish();

 private:
  class LogCapture;

  const PlayOptions& options_;
  std::ostream& err_;
  const GuardedPreferenceStore* writes_ = nullptr;
  std::unique_ptr<Engine> engine_;
  TranscriptWriter* transcript_ = nullptr;
  std::unique_ptr<LogCapture> capture_;
  std::unique_ptr<SessionTally> tally_;
  std::unique_ptr<Clock> clock_;
};

}  // namespace iw::app
