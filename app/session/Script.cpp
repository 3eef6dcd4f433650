/*
 * Turns script text into a list of checked steps. Each line is split into words, the first word
 * picks a row in a fixed table of verbs, and the remaining words are checked against that row for
 * count and kind, so whoever plays the steps can index words and numbers without testing them
 * again. Helpers report trouble as bare reasons, and parseScript puts the script's name and line
 * in front. One bad line throws, so no partly read script is returned.
 */
#include "app/session/Script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <istream>

#include "app/cli/ProfileCommands.h"

namespace iw::app {
namespace {

// Seconds: a number from 0; Count: a whole number from 0; Stick: -1 to 1.
enum class Arg { Word, Number, Seconds, Count, Stick };

// `args` gives the kind of each argument by position, and its size is the most a step may have.
// `required` is the fewest, so optional arguments can stand only at the end.
struct Grammar {
  const char* name;
  ScriptVerb verb;
  std::vector<Arg> args;
  std::size_t required;
  const char* usage;
};

const std::vector<Grammar>& grammar() {
  static const std::vector<Grammar> verbs{
      {"scene", ScriptVerb::Scene, {Arg::Word}, 1, "scene NAME|INDEX"},
      {"press", ScriptVerb::Press, {Arg::Word}, 1, "press PATH"},
      {"hold", ScriptVerb::Hold, {Arg::Word}, 1, "hold NAME"},
      {"release", ScriptVerb::Release, {Arg::Word}, 1, "release NAME"},
      {"look", ScriptVerb::Look, {Arg::Number, Arg::Number}, 2, "look DX DY"},
      {"move", ScriptVerb::Move, {Arg::Stick, Arg::Stick}, 2, "move X Y"},
      {"wait", ScriptVerb::Wait, {Arg::Seconds}, 1, "wait SECONDS"},
      {"wait-real", ScriptVerb::WaitReal, {Arg::Seconds}, 1, "wait-real SECONDS"},
      {"wait-frames", ScriptVerb::WaitFrames, {Arg::Count}, 1, "wait-frames N"},
      {"wait-shown", ScriptVerb::WaitShown, {Arg::Word, Arg::Seconds}, 1, "wait-shown PATH [SECONDS]"},
      {"wait-hidden", ScriptVerb::WaitHidden, {Arg::Word, Arg::Seconds}, 1, "wait-hidden PATH [SECONDS]"},
      {"check-key", ScriptVerb::CheckKey, {Arg::Word, Arg::Word}, 1, "check-key KEY [VALUE]"},
      {"check-text", ScriptVerb::CheckText, {Arg::Word, Arg::Word}, 2, "check-text PATH TEXT"},
      {"check-button", ScriptVerb::CheckButton, {Arg::Word, Arg::Word}, 2, "check-button PATH on|off"},
      {"set-key", ScriptVerb::SetKey, {Arg::Word, Arg::Word, Arg::Word}, 2, "set-key KEY VALUE [int|float|string]"},
      {"dump", ScriptVerb::Dump, {Arg::Word}, 1, "dump PATH"},
  };
  return verbs;
}

// The words of a line; a quoted word may hold spaces, \" and \\, and \n for a line break.
std::vector<std::string> split(const std::string& line, std::string& whyNot) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    // Tested only where a word would start, so `a#b` stays one word.
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      while (i < line.size() && line[i] != '"') {
        char c = line[i++];
        // The character after a backslash is taken here, before the loop can see it, so \" does
        // not end the word. Apart from n, it stands for itself.
        if (c == '\\' && i < line.size()) {
          c = line[i++];
          if (c == 'n') c = '\n';
        }
        word += c;
      }
      if (i == line.size()) {
        whyNot = "a quoted word has no closing \"";
        return {};
      }
      ++i;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

// from_chars stops at the first character it cannot use, so the end is compared too: "3s" is
// refused. It also reads "inf" and "nan", which isfinite turns away.
std::optional<double> number(const std::string& word) {
  double value = 0.0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Why `word` does not fit `arg`, or nothing.
std::optional<std::string> misfit(Arg arg, const std::string& word, double& value) {
  if (arg == Arg::Word) return std::nullopt;
  std::optional<double> parsed = number(word);
  if (!parsed) return fmt::format("\"{}\" is not a number", word);
  value = *parsed;
  // "2.0" passes as a count, "2.5" and "-1" do not.
  if (arg == Arg::Count && (value < 0.0 || value != std::floor(value))) {
    return fmt::format("{} is not a whole number from 0", word);
  }
  if (arg == Arg::Stick && std::fabs(value) > 1.0) return fmt::format("{} is not from -1 to 1", word);
  if (arg == Arg::Seconds && value < 0.0) return fmt::format("{} is not a number of seconds from 0", word);
  return std::nullopt;
}

// Guess comes back for an unknown name as well, so a failure shows only in `whyNot`.
ValueType typeNamed(const std::string& name, std::string& whyNot) {
  if (name == "int") return ValueType::Int;
  if (name == "float") return ValueType::Float;
  if (name == "string") return ValueType::String;
  whyNot = fmt::format("\"{}\" is not one of int, float, string", name);
  return ValueType::Guess;
}

// Needs at least one word, as words[0] is read at once.
ScriptStep parseStep(const std::vector<std::string>& words, int line) {
  const Grammar* rule = nullptr;
  for (const Grammar& g : grammar()) {
    if (words[0] == g.name) rule = &g;
  }
  if (!rule) throw ScriptError(fmt::format("\"{}\" is not a step", words[0]));
  ScriptStep step{line, rule->verb, rule->name, {words.begin() + 1, words.end()}, {}, std::nullopt};
  if (step.words.size() < rule->required || step.words.size() > rule->args.size()) {
    throw ScriptError(fmt::format("{} takes {}", rule->name, rule->usage));
  }
  for (std::size_t i = 0; i < step.words.size(); ++i) {
    double value = 0.0;
    if (std::optional<std::string> why = misfit(rule->args[i], step.words[i], value)) {
      throw ScriptError(fmt::format("{}: {}", rule->name, *why));
    }
    // `numbers` skips the Word arguments, so its indexes differ from those of `words`: "wait-shown
    // Menu 5" gives words {Menu, 5} and numbers {5}.
    if (rule->args[i] != Arg::Word) step.numbers.push_back(value);
  }
  if (step.verb == ScriptVerb::CheckButton && step.words[1] != "on" && step.words[1] != "off") {
    throw ScriptError(fmt::format("check-button: \"{}\" is not on or off", step.words[1]));
  }
  if (step.verb == ScriptVerb::SetKey) {
    std::string whyNot;
    ValueType type = step.words.size() > 2 ? typeNamed(step.words[2], whyNot) : ValueType::Guess;
    // Skipped after a bad type name, which leaves `value` empty and keeps the first reason for the
    // message below.
    if (whyNot.empty()) step.value = parseValueFor(step.words[0], step.words[1], type, whyNot);
    if (!step.value) throw ScriptError(fmt::format("set-key: {}", whyNot));
  }
  return step;
}

}  // namespace

// The result points into `script.steps` and holds until that vector changes. Steps set-key,
// set-key, scene give the third; press, scene give null.
const ScriptStep* openingScene(const Script& script) {
  for (const ScriptStep& step : script.steps) {
    if (step.verb == ScriptVerb::Scene) return &step;
    if (step.verb != ScriptVerb::SetKey) return nullptr;
  }
  return nullptr;
}

Script parseScript(std::istream& in, const std::string& name) {
  Script script{name, {}};
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    // getline removes the line feed but leaves the carriage return of a CRLF ending, which would
    // otherwise stick to the last word.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::string whyNot;
    std::vector<std::string> words = split(text, whyNot);
    try {
      // Thrown inside the try so that a quoting error gets the same "name:line:" prefix as the
      // errors from parseStep.
      if (!whyNot.empty()) throw ScriptError(whyNot);
      if (!words.empty()) script.steps.push_back(parseStep(words, line));
    } catch (const ScriptError& error) {
      throw ScriptError(fmt::format("{}:{}: {}", name, line, error.what()));
    }
  }
  return script;
}

}  // namespace iw::app
