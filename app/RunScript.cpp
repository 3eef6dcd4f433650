/*
 * Parses a whole script from a file or standard input, then plays it in a new game session and
 * returns the runner's exit code. A script that cannot be read or parsed ends the run before any
 * session exists.
 */
#include "app/RunScript.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <ostream>

#include "app/ExitCodes.h"
#include "app/GameSession.h"
#include "app/ScriptRunner.h"

namespace iw::app {

int runScript(std::unique_ptr<PreferenceStore> prefs, Settings settings, PlayOptions options, const std::string& file,
              std::istream& standardInput, std::ostream& out, std::ostream& err) {
  Script script;
  try {
    if (file == "-") {
      script = parseScript(standardInput, "standard input");
    } else {
      std::ifstream in(file);
      if (!in) throw ScriptError(fmt::format("cannot read {}: {}", file, std::strerror(errno)));
      script = parseScript(in, file);
    }
  } catch (const ScriptError& error) {
    err << "ironwake: " << error.what() << '\n';
    return kExitBadInput;
  }
  // Must come before both the session, which takes the options as it is built, and the move of the
  // script that `opening` points into.
  if (const ScriptStep* opening = openingScene(script)) options.scene = opening->words[0];
  GameSession session(std::move(prefs), std::move(settings), options, &out, err);
  return ScriptRunner(session, std::move(script), err).run();
}

}  // namespace iw::app
