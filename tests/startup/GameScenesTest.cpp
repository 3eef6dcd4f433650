#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/BuildList.h"
#include "startup/GameScenes.h"

namespace {

// Which scene the menu loads for each mode is the main menu's test.
TEST(GameScenes, MapsHaveTheirScenesAndTeamBattlesCycleOverTheFirstThreeMaps) {
  EXPECT_EQ(GameScenes::ofMap(0), 2);
  EXPECT_EQ(GameScenes::ofMap(3), 5);
  const std::pair<int, int> cycle[] = {{2, 3}, {3, 4}, {4, 2}, {5, 5}, {1, 1}, {6, 6}};
  for (const auto& [from, to] : cycle) EXPECT_EQ(GameScenes::nextTeamBattleMap(from), to) << from;
}

// The shipped build list has the scenes the flow names where it names them.
TEST(GameScenes, TheBuildListHoldsTheSplashTheMainMenuAndEveryMap) {
  iw::Engine engine;
  iw::BuildList list = iw::BuildList::load(engine.dataDir() / "scenes" / "build.json");
  ASSERT_TRUE(list.byIndex(GameScenes::kSplash));
  const iw::BuildEntry* menu = list.byName(GameScenes::kMainMenuName);
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->index, GameScenes::kMainMenu);
  for (int map = 0; map < GameScenes::kMapCount; ++map) {
    const iw::BuildEntry* scene = list.byIndex(GameScenes::ofMap(map));
    ASSERT_TRUE(scene) << map;
    // Scene names count from one, so map 0 is "Map1".
    EXPECT_EQ(scene->name, "Map" + std::to_string(map + 1));
  }
}

}  // namespace
