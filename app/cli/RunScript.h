#pragma once
// `ironwake run-script FILE`: plays a script (app/session/Script.h) from FILE, or standard input for "-".
#include <iosfwd>
#include <memory>
#include <string>

#include "app/session/PlaySession.h"

namespace iw::app {

// Returns the exit code: 1 for a script that cannot be read or is malformed (named with its line),
// 3 for a failed check, else the session's.
int runScript(std::unique_ptr<PreferenceStore> prefs, Settings settings, PlayOptions options, const std::string& file,
              std::istream& standardInput, std::ostream& out, std::ostream& err);

}  // namespace iw::app
