#include "engine/core/Settings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/scene/JsonText.h"

namespace iw {
namespace {

// Indexes of SettingValue's alternatives.
constexpr std::size_t kBool = 0, kInt = 1, kDouble = 2, kString = 3;

const char* typeName(std::size_t type) {
  switch (type) {
    case kBool:
      return "a bool (true or false)";
    case kInt:
      return "an integer";
    case kDouble:
      return "a number";
    default:
      return "a string";
  }
}

// The value of `json` as the type of `current`, or nothing when it is of another type.
std::optional<SettingValue> fromJson(const nlohmann::json& json, const SettingValue& current) {
  switch (current.index()) {
    case kBool:
      if (json.is_boolean()) return json.get<bool>();
      break;
    case kInt:
      // Unsigned first: a value above the signed range would wrap when read as signed.
      if (json.is_number_unsigned()) {
        auto v = json.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
      } else if (json.is_number_integer()) {
        auto v = json.get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
      }
      break;
    case kDouble:
      if (json.is_number()) return json.get<double>();
      break;
    default:
      if (json.is_string()) return json.get<std::string>();
      break;
  }
  return std::nullopt;
}

// `text` read as the type of `current`, or nothing when it does not read as one.
std::optional<SettingValue> fromText(std::string_view text, const SettingValue& current) {
  const char* end = text.data() + text.size();
  switch (current.index()) {
    case kBool:
      if (text == "true") return true;
      if (text == "false") return false;
      break;
    case kInt: {
      int v = 0;
      auto [ptr, ec] = std::from_chars(text.data(), end, v);
      if (ec == std::errc() && ptr == end && !text.empty()) return v;
      break;
    }
    case kDouble: {
      double v = 0.0;
      auto [ptr, ec] = std::from_chars(text.data(), end, v);
      if (ec == std::errc() && ptr == end && !text.empty() && std::isfinite(v)) return v;
      break;
    }
    default:
      return std::string(text);
  }
  return std::nullopt;
}

// The numbers a setting may hold: time-outs from a tenth of a second to ten minutes, device memory
// up to a terabyte. Past them a conversion to whole milliseconds or bytes would overflow.
struct Range {
  double min, max;
  const char* unit;
};
const std::map<std::string_view, Range> kRanges{
    {"device.memory_mb", {0, 1 << 20, "MB"}},
    {"web.connect_timeout_seconds", {0.1, 600, "seconds"}},
    {"web.timeout_seconds", {0.1, 600, "seconds"}},
};

// Throws SettingsError, naming `source`, when `value` lies outside the range of `key`.
void requireInRange(std::string_view key, const SettingValue& value, std::string_view source) {
  const auto range = kRanges.find(key);
  if (range == kRanges.end()) return;
  const double number = value.index() == kInt ? std::get<int>(value) : std::get<double>(value);
  if (number >= range->second.min && number <= range->second.max) return;
  throw SettingsError(fmt::format("{}: \"{}\" must be between {} and {} ({})", source, key, range->second.min,
                                  range->second.max, range->second.unit));
}

}  // namespace

Settings::Settings()
    : values_{
          {"analytics.collector", std::string()},
          {"analytics.debug", false},
          {"analytics.enabled", true},
          {"analytics.file", std::string()},
          {"app.identifier", std::string("com.ironwake.game")},
          {"app.version", std::string("1.0.0")},
          {"device.memory_mb", 3072},
          {"feedback.mail", std::string()},
          {"privacy.url", std::string()},
          {"probe.url", std::string()},
          {"store.base_url", std::string()},
          {"web.connect_timeout_seconds", 5.0},
          {"web.timeout_seconds", 5.0},
      } {}

Settings Settings::load(const std::filesystem::path& file, const Environment& environment,
                        const std::vector<std::string>& assignments) {
  Settings settings;
  settings.readFile(file);
  settings.readEnvironment(environment);
  for (const std::string& assignment : assignments) settings.assign(assignment);
  return settings;
}

std::optional<std::string> Settings::processEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::string Settings::environmentName(std::string_view key) {
  std::string name = "IRONWAKE_";
  for (char c : key) {
    if (c == '.') {
      name += '_';
    } else if (c >= 'a' && c <= 'z') {
      name += static_cast<char>(c - 'a' + 'A');
    } else {
      name += c;
    }
  }
  return name;
}

SettingValue& Settings::slot(std::string_view key, std::string_view source) {
  auto found = values_.find(key);
  if (found == values_.end()) throw SettingsError(fmt::format("{}: unknown setting \"{}\"", source, key));
  return found->second;
}

void Settings::readFile(const std::filesystem::path& file) {
  nlohmann::json doc;
  try {
    doc = readJsonFile(file);
  } catch (const JsonTextError& error) {
    throw SettingsError(error.what());
  }
  if (!doc.is_object()) throw SettingsError(fmt::format("{}: the settings must be one JSON object", file.string()));
  for (const auto& [key, json] : doc.items()) {
    SettingValue& target = slot(key, file.string());
    std::optional<SettingValue> read = fromJson(json, target);
    if (!read) throw SettingsError(fmt::format("{}: \"{}\" must be {}", file.string(), key, typeName(target.index())));
    requireInRange(key, *read, file.string());
    target = std::move(*read);
  }
}

void Settings::readEnvironment(const Environment& environment) {
  for (auto& [key, target] : values_) {
    std::string name = environmentName(key);
    std::optional<std::string> text = environment(name);
    if (!text) continue;
    // The value itself is left out of the message: the environment may carry secrets.
    std::optional<SettingValue> read = fromText(*text, target);
    if (!read) throw SettingsError(fmt::format("{}: \"{}\" must be {}", name, key, typeName(target.index())));
    requireInRange(key, *read, name);
    target = std::move(*read);
  }
}

void Settings::assign(std::string_view assignment) {
  std::size_t eq = assignment.find('=');
  if (eq == std::string_view::npos) {
    throw SettingsError(fmt::format("--set \"{}\": expected KEY=VALUE", assignment));
  }
  std::string_view key = assignment.substr(0, eq);
  SettingValue& target = slot(key, "--set");
  std::optional<SettingValue> read = fromText(assignment.substr(eq + 1), target);
  if (!read) throw SettingsError(fmt::format("--set: \"{}\" must be {}", key, typeName(target.index())));
  requireInRange(key, *read, "--set");
  target = std::move(*read);
}

const SettingValue& Settings::value(std::string_view key, std::size_t expectedType) const {
  auto found = values_.find(key);
  if (found == values_.end()) throw SettingsError(fmt::format("unknown setting \"{}\"", key));
  if (found->second.index() != expectedType) {
    throw SettingsError(
        fmt::format("setting \"{}\" is {}, not {}", key, typeName(found->second.index()), typeName(expectedType)));
  }
  return found->second;
}

const std::string& Settings::getString(std::string_view key) const {
  return std::get<std::string>(value(key, kString));
}
bool Settings::getBool(std::string_view key) const { return std::get<bool>(value(key, kBool)); }
int Settings::getInt(std::string_view key) const { return std::get<int>(value(key, kInt)); }
double Settings::getDouble(std::string_view key) const { return std::get<double>(value(key, kDouble)); }

}  // namespace iw
