#pragma once
// Plays a script (app/session/Script.h) on a game session: each frame it runs the steps that take no time
// and stops at the first that waits. A check that finds something else, a button that is not there
// or a wait that times out ends the run with the check's exit code and a message naming the file,
// the line and what was found.
#include <iosfwd>
#include <string>

#include "app/session/Script.h"

namespace iw {
class Button;
}

namespace iw::app {

class GameSession;

class ScriptRunner {
 public:
  ScriptRunner(GameSession& session, Script script, std::ostream& err);
  // Starts the session (at the script's first scene step, else at the splash), runs every step and
  // returns the exit code.
  int run();

 private:
  // Runs steps until one waits, the script ends or a step fails.
  void advance();
  // Runs the current step or checks its wait; true once it is done.
  bool done(const ScriptStep& step);
  bool check(const ScriptStep& step, bool holds, const std::string& found);
  bool waitFor(const ScriptStep& step, bool condition, double limit, const std::string& state);
  void fail(const ScriptStep& step, const std::string& what);
  // The button of the shown object at the step's path; null, with the step failed, when there is none.
  Button* buttonAt(const ScriptStep& step);
  std::string dump(const std::string& path) const;

  GameSession& session_;
  Script script_;
  std::ostream& err_;
  std::size_t next_ = 0;
  bool begun_ = false;  // the current step's wait has started
  double startTime_ = 0.0, startRealTime_ = 0.0;
  std::uint64_t startFrame_ = 0;
  bool loadRequested_ = false;
  bool failed_ = false;
};

}  // namespace iw::app
