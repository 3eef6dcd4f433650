// Settings: the input up to its first NUL byte is the settings file; each line after it is an
// environment variable's value (for the keys in order) and then a --set assignment. Settings that
// load start a session with them: the splash scene plays for a few frames, its connectivity probe
// and analytics delivery included. A source the settings refuse is a SettingsError; anything else
// leaving the load or the session, or any memory error, is a finding. The session reaches no other
// machine and writes nowhere else: addresses other than this machine's and the analytics file are
// pointed into the scratch folder and at a closed local port first.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Settings.h"
#include "fuzz/FuzzMatch.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const iw::fuzz::FuzzScratch& scratch = iw::fuzz::FuzzScratch::get();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = std::min(input.find('\0'), input.size());
  const auto file = scratch.write("settings.json", data, split);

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
  const iw::Settings::Environment lookup = [&](const std::string& name) -> std::optional<std::string> {
    auto found = environment.find(name);
    if (found == environment.end()) return std::nullopt;
    return found->second;
  };
  iw::Settings settings;
  try {
    settings = iw::Settings::load(file, lookup, assignments);
  } catch (const iw::SettingsError&) {
    return 0;
  }

  // Later assignments win: what would leave the machine or the scratch folder is pointed back.
  static const std::regex kLocal(R"(https?://127\.0\.0\.1(:[0-9]+)?(/[^@]*)?)");
  for (const char* key : {"probe.url", "analytics.collector"}) {
    const std::string& url = settings.getString(key);
    if (!url.empty() && !std::regex_match(url, kLocal))
      assignments.push_back(std::string(key) + "=http://127.0.0.1:1/");
  }
  if (!settings.getString("analytics.file").empty()) {
    assignments.push_back("analytics.file=" + (scratch.folder() / "analytics.jsonl").string());
  }
  iw::EngineConfig config;
  config.settings = iw::Settings::load(file, lookup, assignments);
  config.analyticsOutbox = scratch.freshFolder("outbox") / "outbox.jsonl";
  const auto engine = iw::fuzz::makeGameEngine(std::move(config));
  engine->loadSceneNow(0);
  iw::fuzz::stepFrames(*engine, 30);
  return 0;
}
