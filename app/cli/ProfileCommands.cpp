/*
 * Carries out the profile tools against a PreferenceStore and reports through the streams and a
 * returned exit code. Text from the command line is turned into a typed value, guessed or forced,
 * and checked against the game's value rules before it reaches the store. Export and import go
 * through ProfileJson instead, and import applies the same value rules to each entry. The store is
 * changed only after all checks have passed, so a refused command leaves it as it was.
 */
#include "app/cli/ProfileCommands.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "app/cli/ProfileJson.h"
#include "engine/platform/ReplaceFile.h"
#include "profile/ProfileValueRules.h"

namespace iw::app {
namespace {

// ValueType by the index of the PrefValue alternative.
constexpr ValueType kTypesByIndex[] = {ValueType::Int, ValueType::Float, ValueType::String};

// The whole text must be used up: "12" passes, but "12abc" stops at the "a" and is refused, as are
// "+12" and " 12", since from_chars takes neither a plus sign nor leading space.
template <class T>
bool parseWhole(const std::string& text, T& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// As strict about leftovers as parseWhole. from_chars also reads "inf" and "nan", so those words
// give a float here, even when the type is guessed.
bool parseFloat(const std::string& text, float& out) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<PrefValue> parseValue(const std::string& text, ValueType type, std::string& whyNot) {
  std::int32_t whole = 0;
  float number = 0.0f;
  switch (type) {
    case ValueType::Guess:
      // Integer goes first, because every integer text would parse as a float too. "7" gives int 7
      // and "7.0" a float; "3000000000" is beyond 32 bits, fails as an int and becomes a float.
      if (parseWhole(text, whole)) return whole;
      if (parseFloat(text, number)) return number;
      return text;
    case ValueType::Int:
      if (parseWhole(text, whole)) return whole;
      whyNot = fmt::format("\"{}\" is not a 32-bit integer", text);
      return std::nullopt;
    case ValueType::Float:
      if (parseFloat(text, number)) return number;
      whyNot = fmt::format("\"{}\" is not a number", text);
      return std::nullopt;
    case ValueType::String:
      return text;
  }
  return std::nullopt;
}

std::string formatValue(const PrefValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else {
          return fmt::format("{}", v);
        }
      },
      value);
}

int profileGet(const PreferenceStore& store, const std::string& key, std::ostream& out, std::ostream& err) {
  std::optional<PrefValue> value = store.get(key);
  if (!value) {
    err << fmt::format("ironwake: no value stored under \"{}\"\n", key);
    return 1;
  }
  out << formatValue(*value) << '\n';
  return 0;
}

std::optional<PrefValue> parseValueFor(const std::string& key, const std::string& text, ValueType type,
                                       std::string& whyNot) {
  // A key the game reads is parsed as the type the game reads it as.
  const std::optional<ProfileValueRules::Rule> rule = ProfileValueRules::find(key);
  // Only a guess is replaced; a type the caller names stands and is left to the rule check below.
  // For a key ruled as float, "1" is thus parsed as the float 1 and not as an int. The lookup
  // relies on the table keeping the order of PrefValue's alternatives.
  if (rule && type == ValueType::Guess) type = kTypesByIndex[rule->type];
  std::optional<PrefValue> parsed = parseValue(text, type, whyNot);
  if (!parsed) {
    if (rule) whyNot = fmt::format("\"{}\" holds {}, and {}", key, ProfileValueRules::typeName(*rule), whyNot);
    return std::nullopt;
  }
  // A value of the right type can still be one the game cannot use, so this check comes after
  // parsing.
  if (std::optional<std::string> problem = ProfileValueRules::problem(key, *parsed)) {
    whyNot = *problem;
    return std::nullopt;
  }
  return parsed;
}

int profileSet(PreferenceStore& store, const std::string& key, const std::string& value, ValueType type,
               const std::set<std::string>& namedKeys, std::ostream& err) {
  // Checked before the value is parsed, so a misspelt key is answered with its spelling and not
  // with a complaint about the value.
  if (std::optional<std::string> spelling = ProfileValueRules::knownSpelling(key, namedKeys)) {
    err << fmt::format("ironwake: the game reads no key \"{}\"; keys are case-sensitive: did you mean \"{}\"?\n", key,
                       *spelling);
    return 1;
  }
  std::string whyNot;
  std::optional<PrefValue> parsed = parseValueFor(key, value, type, whyNot);
  if (!parsed) {
    err << "ironwake: " << whyNot << '\n';
    return 1;
  }
  // Comes after the value has been accepted; any earlier, a refused value would be announced as
  // stored.
  if (!namedKeys.contains(key) && !ProfileValueRules::find(key)) {
    err << fmt::format("warning: the game reads no key \"{}\"; stored all the same\n", key);
  }
  store.set(key, std::move(*parsed));
  return 0;
}

int profileList(const PreferenceStore& store, std::ostream& out) {
  for (const auto& [key, value] : store.entries()) {
    out << fmt::format("{} {} {}\n", key, prefTypeName(value), formatValue(value));
  }
  return 0;
}

int profileExport(const PreferenceStore& store, const std::optional<std::string>& file, std::ostream& out,
                  std::ostream& err) {
  const std::string text = ProfileJson::write(store.entries());
  if (file) {
    if (std::optional<std::string> why = replaceFile(*file, text)) {
      err << fmt::format("ironwake: cannot write the export to {}: {}\n", *file, *why);
      return 1;
    }
    return 0;
  }
  // The flush pushes buffered bytes out now, so that a failed write shows in the stream's state
  // when it is tested next.
  out << text << std::flush;
  if (!out) {
    err << "ironwake: cannot write the export to standard output\n";
    return 1;
  }
  return 0;
}

int profileImport(PreferenceStore& store, const std::string& text, const std::string& file, std::ostream& err) {
  std::vector<std::string> problems;
  ProfileJson::Entries entries = ProfileJson::read(text, file, problems);
  // `read` returns no entries once it has found a problem, so this loop adds rule problems only
  // for a well-formed file. One run therefore reports either malformed entries or unusable values,
  // not a mix.
  for (const auto& [key, value] : entries) {
    if (std::optional<std::string> problem = ProfileValueRules::problem(key, value)) {
      problems.push_back(fmt::format("{}: {}", file, *problem));
    }
  }
  if (!problems.empty()) {
    for (const std::string& problem : problems) err << "ironwake: " << problem << '\n';
    return 1;
  }
  store.setAll(entries);
  return 0;
}

int profileReset(PreferenceStore& store) {
  store.deleteAll();
  return 0;
}

}  // namespace iw::app
