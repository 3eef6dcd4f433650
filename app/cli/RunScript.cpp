/*
 * Reads and parses a script completely, then builds a game session and lets a ScriptRunner play
 * it. Nothing of the session exists until the script has parsed, so a bad script ends the command
 * early.
 */
#include "app/cli/RunScript.h"

#include <ostream>
#include <sstream>

#include "app/cli/ExitCodes.h"
#include "app/cli/InputFile.h"
#include "app/session/GameSession.h"
#include "app/session/ScriptRunner.h"

namespace iw::app {

int runScript(std::unique_ptr<PreferenceStore> prefs, Settings settings, PlayOptions options, const std::string& file,
              std::istream& standardInput, std::ostream& out, std::ostream& err) {
  Script script;
  try {
    const std::string name = file == "-" ? "standard input" : file;
    std::istringstream text(file == "-" ? readInput(standardInput, name) : readInputFile(file, true));
    script = parseScript(text, name);
  } catch (const std::runtime_error& error) {  // InputFileError or ScriptError
    err << "ironwake: " << error.what() << '\n';
    return kExitBadInput;
  }
  // Must come before the session is built, as the session is given `options` at construction; the
  // script's opening scene replaces one chosen earlier.
  if (const ScriptStep* opening = openingScene(script)) options.scene = opening->words[0];
  GameSession session(std::move(prefs), std::move(settings), options, &out, err);
  return ScriptRunner(session, std::move(script), err).run();
}

}  // namespace iw::app
