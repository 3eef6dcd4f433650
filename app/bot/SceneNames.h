#pragma once
// The scenes the bot tells apart, by the names a player knows them by: the main menu, the four maps'
// matches ("Map1" to "Map4"), the story route and the level framework.
#include <string_view>

namespace iw::app {

struct SceneNames {
  static constexpr std::string_view kMainMenu = "MainMenu";
  static constexpr std::string_view kStory = "Story";
  static constexpr std::string_view kLevelFramework = "GamePlay";

  static constexpr bool isMap(std::string_view name) {
    return name.size() == 4 && name.substr(0, 3) == "Map" && name[3] >= '1' && name[3] <= '4';
  }
};

}  // namespace iw::app
