// Settings: the input up to its first NUL byte is the settings file; each line after it is an
// environment variable's value (for the keys in order) and then a --set assignment. A source the
// settings refuse is a SettingsError; anything else leaving the load, or any memory error, is a
// finding.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Settings.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = std::min(input.find('\0'), input.size());
  const auto file = iw::fuzz::FuzzScratch::get().write("settings.json", data, split);

  // The keys' variables, in the order the settings list them, take the first lines.
  static const char* const kKeys[] = {"probe.url", "analytics.enabled", "device.memory_mb", "web.timeout_seconds"};
  std::map<std::string, std::string> environment;
  std::vector<std::string> assignments;
  std::istringstream lines(std::string(input.substr(std::min(split + 1, input.size()))));
  std::size_t index = 0;
  for (std::string line; std::getline(lines, line); ++index) {
    if (index < std::size(kKeys)) {
      environment[iw::Settings::environmentName(kKeys[index])] = line;
    } else {
      assignments.push_back(line);
    }
  }
  try {
    iw::Settings::load(
        file,
        [&](const std::string& name) -> std::optional<std::string> {
          auto found = environment.find(name);
          if (found == environment.end()) return std::nullopt;
          return found->second;
        },
        assignments);
  } catch (const iw::SettingsError&) {
  }
  return 0;
}
