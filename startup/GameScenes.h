#pragma once
// The build list the game's flow relies on: the splash at index 0 (started at launch), the main
// menu at 1 (named "MainMenu"), the gameplay scenes of maps 0 to 3 at 2 to 5 (waves matches and team
// battles: index = map + 2), the story scene at 6 and the level framework's scene at 8 (named
// "GamePlay"). Every scene change of the game names its target through these.
#include <string_view>

struct GameScenes {
  static constexpr int kSplash = 0;
  static constexpr int kMainMenu = 1;
  static constexpr const char* kMainMenuName = "MainMenu";
  static constexpr int kFirstMap = 2;
  static constexpr int kMapCount = 4;
  static constexpr int kStory = 6;
  static constexpr const char* kStoryName = "Story";
  static constexpr const char* kLevelFrameworkName = "GamePlay";
  // Team battles are played on maps 0 to 2, one after the other.
  static constexpr int kTeamBattleMaps = 3;

  // The gameplay scene of map `map` (0 to 3).
  static constexpr int ofMap(int map) { return kFirstMap + map; }

  // Whether a scene plays a match: a map's scene, the story's or the level framework's.
  static constexpr bool playsMatch(int buildIndex, std::string_view name) {
    return (buildIndex >= kFirstMap && buildIndex < kFirstMap + kMapCount) || buildIndex == kStory ||
           name == kLevelFrameworkName;
  }

  // The next scene of the team battles' map cycle (2 -> 3 -> 4 -> 2); any other scene is its own next.
  static constexpr int nextTeamBattleMap(int buildIndex) {
    int map = buildIndex - kFirstMap;
    if (map < 0 || map >= kTeamBattleMaps) return buildIndex;
    return ofMap((map + 1) % kTeamBattleMaps);
  }
};
