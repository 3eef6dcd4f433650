/*
 * Finds the first word of a command line that the CLI11 command tree does not know and words a
 * message for it, with the nearest known name as a suggestion. The scan walks the arguments as a
 * parser would, stepping into subcommands and skipping option values, so that each word is judged
 * against the command it belongs to. Nearness is edit distance, with a cut-off that grows with the
 * word's length.
 */
#include "app/cli/UnknownArgument.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <numeric>

namespace iw::app {
namespace {

// Counts the insertions, deletions and substitutions that turn `a` into `b`, keeping one row of
// the table: "sed" to "set" is 1. `diagonal` saves the upper-left cell, which the row has already
// overwritten when it is needed.
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// `command` and the commands above it, whose options it takes too.
std::vector<CLI::App*> chain(CLI::App* command) {
  std::vector<CLI::App*> commands;
  for (CLI::App* c = command; c; c = c->get_parent()) commands.push_back(c);
  return commands;
}

const CLI::Option* findOption(CLI::App* command, const std::string& name) {
  for (CLI::App* c : chain(command)) {
    if (const CLI::Option* option = c->get_option_no_throw(name)) return option;
  }
  return nullptr;
}

std::vector<std::string> optionNames(CLI::App* command) {
  std::vector<std::string> names;
  for (CLI::App* c : chain(command)) {
    for (const CLI::Option* option : static_cast<const CLI::App*>(c)->get_options()) {
      for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
    }
  }
  return names;
}

std::vector<std::string> subcommandNames(CLI::App& command) {
  std::vector<std::string> names;
  // The filter that accepts everything matters: without a filter, CLI11 lists only the subcommands
  // that were parsed.
  for (const CLI::App* sub : command.get_subcommands([](CLI::App*) { return true; })) names.push_back(sub->get_name());
  return names;
}

std::string where(const CLI::App* command) {
  return command->get_parent() ? fmt::format("{}: ", command->get_name()) : std::string();
}

std::string suggestion(const std::optional<std::string>& nearest) {
  return nearest ? fmt::format(" (did you mean {}?)", *nearest) : std::string();
}

}  // namespace

std::optional<std::string> nearestName(std::string_view given, const std::vector<std::string>& names) {
  std::optional<std::string> best;
  // One above the largest distance accepted, because the comparison below is strict. A 7-letter
  // word allows 2 edits and a 12-letter word 4. On a tie the earlier name stays.
  std::size_t bestDistance = std::max<std::size_t>(2, given.size() / 3) + 1;
  for (const std::string& name : names) {
    std::size_t distance = editDistance(given, name);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = name;
    }
  }
  return best;
}

std::string unknownCommand(CLI::App& command, const std::string& word) {
  return fmt::format("{}unknown command \"{}\"{}", where(&command), word,
                     suggestion(nearestName(word, subcommandNames(command))));
}

std::optional<std::string> unknownArgument(CLI::App& app, const std::vector<std::string>& args) {
  CLI::App* command = &app;
  std::size_t positionals = 0;  // taken by the current command so far
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--") return std::nullopt;
    // A negative number is a value, not an option.
    const bool number = word.size() > 1 && (std::isdigit(static_cast<unsigned char>(word[1])) || word[1] == '.');
    // A lone "-" is not an option, and "-5" or "-.5" counts as a value.
    if (word.size() > 1 && word[0] == '-' && !number) {
      // "--file=x" is looked up as "--file"; with no "=" the whole word is kept. The length
      // comparison further down uses this to tell the two forms apart.
      std::string name = word.substr(0, word.find('='));
      const CLI::Option* option = findOption(command, name);
      if (!option) {
        return fmt::format("{}unknown option {}{}", where(command), name,
                           suggestion(nearestName(name, optionNames(command))));
      }
      // The next word is the option's value unless it was given with '='.
      if (option->get_type_size() != 0 && name.size() == word.size()) ++i;
      continue;
    }
    const std::vector<std::string> names = subcommandNames(*command);
    if (std::find(names.begin(), names.end(), word) != names.end()) {
      // From here on, options are looked up in this subcommand first and then in its parents.
      command = command->get_subcommand(word);
      positionals = 0;
      continue;
    }
    // A command that has subcommands and takes no positionals can only expect a subcommand here,
    // so a plain word must be a mistaken one.
    if (!names.empty() && positionals == 0 &&
        command->get_options([](CLI::Option* o) { return o->get_positional(); }).empty()) {
      return unknownCommand(*command, word);
    }
    ++positionals;
  }
  // This says only that no unknown word was found; missing or unfit values are not looked at.
  return std::nullopt;
}

}  // namespace iw::app
