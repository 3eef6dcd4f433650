/*
 * Builds the set of profile key names from a few fixed keys and from strings found in two data
 * files. Each file is searched at every depth for one field name, so the result does not depend on
 * how the file nests its objects.
 */
#include "app/cli/ProfileKeyNames.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "kit/ProfileKeys.h"
#include "profile/GameConfiguration.h"

namespace iw::app {
namespace {

// Every string under `field` anywhere in the JSON file.
void collect(const std::filesystem::path& file, const std::string& field, std::set<std::string>& names) {
  std::ifstream in(file);
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  // A file that did not open also ends up here, because parsing its failed stream yields a
  // discarded value.
  if (doc.is_discarded()) return;
  // A std::function, because the lambda has to call itself by name.
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
    if (node.is_object()) {
      for (const auto& [key, value] : node.items()) {
        if (key == field && value.is_string()) names.insert(value.get<std::string>());
        walk(value);
      }
    } else if (node.is_array()) {
      for (const nlohmann::json& element : node) walk(element);
    }
  };
  walk(doc);
}

}  // namespace

std::set<std::string> namedProfileKeys(const std::filesystem::path& dataDir) {
  std::set<std::string> names{std::string(kit::ProfileKeys::DailyRewardsDay.name),
                              std::string(kit::ProfileKeys::DailyRewardsLastClaim.name),
                              GameConfiguration::GotOriginalsKey};
  collect(dataDir / "WeaponsData.json", "weaponName", names);
  collect(dataDir / "scenes" / "mainmenu.json", "memberName", names);
  return names;
}

}  // namespace iw::app
