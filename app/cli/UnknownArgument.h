#pragma once
// Names the first word of a command line that no command knows (a misspelt command or option), with
// the nearest valid one, for a clearer message than the parser's own.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

namespace iw::app {

// The name of `names` nearest to `given` by edit distance, when it is near enough to be a slip.
std::optional<std::string> nearestName(std::string_view given, const std::vector<std::string>& names);

// "profile: unknown command "lst" (did you mean list?)": `word` is none of `command`'s subcommands.
std::string unknownCommand(CLI::App& command, const std::string& word);

// "unknown command "plya" (did you mean play?)" or "play: unknown option --mod (did you mean --mode?)"
// for the first unknown word of `args` (without the program's name); nothing when every word is known.
std::optional<std::string> unknownArgument(CLI::App& app, const std::vector<std::string>& args);

}  // namespace iw::app
