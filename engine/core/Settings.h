#pragma once
// Application settings: a fixed table of known keys, each with a type (bool, integer, number or
// text) given by its default value. Three sources apply in order, each overriding the one before:
//   1. the settings file (data/settings.json): a flat JSON object of key -> value;
//   2. the environment: IRONWAKE_ + the key upper-cased with '.' turned into '_'
//      (probe.url -> IRONWAKE_PROBE_URL), looked up for known keys only;
//   3. command-line assignments "key=value" (the --set flag), in order, so the last one wins.
// Text values (environment, assignments) are read as the key's type: bools are "true" or "false",
// integers and numbers are written in decimal with '.' as the point. An unknown key, a value of
// the wrong type or a malformed file is a SettingsError naming the source and the key.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace iw {

class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using SettingValue = std::variant<bool, int, double, std::string>;

class Settings {
 public:
  // The value of an environment variable, or nothing when it is not set.
  using Environment = std::function<std::optional<std::string>(const std::string& name)>;

  // Every known key at its default value.
  Settings();

  // The defaults overridden by `file`, then by `environment`, then by each of `assignments`.
  static Settings load(const std::filesystem::path& file, const Environment& environment,
                       const std::vector<std::string>& assignments);
  // Reads the process environment.
  static std::optional<std::string> processEnvironment(const std::string& name);
  // The environment variable that overrides `key`.
  static std::string environmentName(std::string_view key);

  // Typed reads; an unknown key, or a key of another type, throws SettingsError.
  const std::string& getString(std::string_view key) const;
  bool getBool(std::string_view key) const;
  int getInt(std::string_view key) const;
  double getDouble(std::string_view key) const;

 private:
  void readFile(const std::filesystem::path& file);
  void readEnvironment(const Environment& environment);
  void assign(std::string_view assignment);
  // The stored value of a known key; `source` prefixes the error for an unknown one.
  SettingValue& slot(std::string_view key, std::string_view source);
  const SettingValue& value(std::string_view key, std::size_t expectedType) const;

  std::map<std::string, SettingValue, std::less<>> values_;
};

}  // namespace iw
