/*
 * Reads and edits the typed values of a preference store on behalf of text commands, each of which
 * returns 0 on success or 1 on failure. Text becomes a typed value through parseValue and goes
 * back to text through formatValue, while export and import carry the type beside the value in
 * JSON. Both ways of writing a value, set and import, pass it through ProfileValueRules before the
 * store is touched, so a refused value leaves the store as it was.
 */
#include "app/ProfileCommands.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "profile/ProfileValueRules.h"

namespace iw::app {
namespace {

// ValueType by the index of the PrefValue alternative.
constexpr ValueType kTypesByIndex[] = {ValueType::Int, ValueType::Float, ValueType::String};

// Succeeds only when the number uses up the whole text: "12" parses, while "12abc", " 12", "+12"
// and an empty text fail, as does a number too large for T.
template <class T>
bool parseWhole(const std::string& text, T& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// Follows the same whole-text rule as parseWhole. from_chars also takes "inf" and "nan", so these
// count as numbers here.
bool parseFloat(const std::string& text, float& out) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

nlohmann::json toJson(const PrefValue& value) {
  nlohmann::json entry{{"type", prefTypeName(value)}};
  std::visit([&](const auto& v) { entry["value"] = v; }, value);
  return entry;
}

}  // namespace

// On failure returns nothing and puts the reason in whyNot; on success whyNot is left alone.
std::optional<PrefValue> parseValue(const std::string& text, ValueType type, std::string& whyNot) {
  std::int32_t whole = 0;
  float number = 0.0f;
  switch (type) {
    case ValueType::Guess:
      // The narrowest type is tried first, since every whole number would also parse as a float.
      // "12" becomes an int, "1.5" a float, "3000000000" a float because it overflows 32 bits, and
      // "abc" stays a string, so guessing cannot fail.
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
    case ValueType::String: return text;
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

int profileSet(PreferenceStore& store, const std::string& key, const std::string& value, ValueType type,
               std::ostream& err) {
  // A key the game reads is parsed as the type the game reads it as.
  const std::optional<ProfileValueRules::Rule> rule = ProfileValueRules::find(key);
  // rule->type serves as an index into kTypesByIndex. For a key read as a float, "5" is thus
  // stored as 5.0f and not as the int a guess would give. A type the caller named is kept.
  if (rule && type == ValueType::Guess) type = kTypesByIndex[rule->type];
  std::string whyNot;
  std::optional<PrefValue> parsed = parseValue(value, type, whyNot);
  if (!parsed) {
    if (rule) whyNot = fmt::format("\"{}\" holds {}, and {}", key, ProfileValueRules::typeName(*rule), whyNot);
    err << "ironwake: " << whyNot << '\n';
    return 1;
  }
  if (std::optional<std::string> problem = ProfileValueRules::problem(key, *parsed)) {
    err << "ironwake: " << *problem << '\n';
    return 1;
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

int profileExport(const PreferenceStore& store, std::ostream& out) {
  nlohmann::json doc = nlohmann::json::object();
  // A float is widened to double in the JSON, so 0.1f is written with more digits than formatValue
  // shows, but import narrows it back to the same float.
  for (const auto& [key, value] : store.entries()) doc[key] = toJson(value);
  out << doc.dump(2) << '\n';
  return 0;
}

// All or nothing: entries are gathered in values and the store is written only if none has a
// problem. Keys the file does not mention keep their stored values.
int profileImport(PreferenceStore& store, const std::string& file, std::ostream& err) {
  std::ifstream in(file);
  if (!in) {
    err << fmt::format("ironwake: {}: cannot be read\n", file);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions switched off, malformed text gives a discarded value, which the next test
  // catches.
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    err << fmt::format("ironwake: {}: expected a JSON object of {{\"key\": {{\"type\", \"value\"}}}}\n", file);
    return 1;
  }
  std::vector<std::pair<std::string, PrefValue>> values;
  std::vector<std::string> problems;
  for (const auto& [key, entry] : doc.items()) {
    if (!entry.is_object() || entry.size() != 2 || !entry.contains("type") || !entry.contains("value")) {
      problems.push_back(fmt::format("{}: \"{}\": expected {{\"type\": ..., \"value\": ...}}", file, key));
      continue;
    }
    const nlohmann::json& type = entry["type"];
    const nlohmann::json& value = entry["value"];
    if (type == "int" && value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
        value.get<std::int64_t>() <= INT32_MAX) {
      // The range test comes first because get<std::int32_t> would silently cut a larger number
      // down.
      values.emplace_back(key, value.get<std::int32_t>());
    } else if (type == "float" && value.is_number()) {
      // A whole number such as 3 is accepted for a float and becomes 3.0f.
      values.emplace_back(key, value.get<float>());
    } else if (type == "string" && value.is_string()) {
      values.emplace_back(key, value.get<std::string>());
    } else {
      problems.push_back(fmt::format("{}: \"{}\": the value does not match the type {}", file, key, type.dump()));
      continue;
    }
    if (std::optional<std::string> problem = ProfileValueRules::problem(key, values.back().second)) {
      problems.push_back(fmt::format("{}: {}", file, *problem));
    }
  }
  if (!problems.empty()) {
    for (const std::string& problem : problems) err << "ironwake: " << problem << '\n';
    return 1;
  }
  for (auto& [key, value] : values) store.set(key, std::move(value));
  return 0;
}

int profileReset(PreferenceStore& store) {
  store.deleteAll();
  return 0;
}

}  // namespace iw::app
