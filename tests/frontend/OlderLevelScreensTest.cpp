/*
 * Checks two further level screens, a grid of numbered levels and a map screen with progress bars,
 * on top of the menu fixture. Stored progress is written first, the component is filled while its
 * object is inactive, and activation then makes it read both. The grid's click method and its
 * stored SelectedLevel count levels from 1, while the helpers and lists count from 0, so level 3
 * is found at index 2.
 */
#include <gmock/gmock.h>

#include "engine/world/Animator.h"
#include "frontend/LevelManager.h"
#include "frontend/LevelSelection.h"
#include "frontend/MenuScreensFixture.h"

namespace iw::test {
namespace {

class OlderLevelScreensTest : public MenuScreensTest {
 protected:
  // The level grid: `count` buttons, each with a caption and a selection marker.
  LevelManager& buildGrid(int count) {
    // Held inactive until the pictures, cash text and levels are set, because the grid lays itself
    // out when it wakes.
    GameObject& holder = object("LevelGrid", false);
    auto& grid = holder.addComponent<LevelManager>();
    grid.LockedImage = Sprite{"locked"};
    grid.UnlockedImage = Sprite{"unlocked"};
    grid.CashTxt = text("cash");
    for (int i = 0; i < count; ++i) {
      GameObject& level = object("level");
      level.addComponent<Image>();
      // The order of creation matters: the caption becomes child 0 and the marker child 1, the
      // positions by which the checks find them.
      object("caption", true, &level.transform()).addComponent<Text>();
      object("marker", true, &level.transform());
      grid.Levels.emplace_back(&level);
    }
    holder.setActive(true);
    engine->tick(kFrameDelta);
    return grid;
  }
  static std::string picture(const LevelManager& grid, int i) {
    return grid.Levels[i]->getComponent<Image>()->sprite.name;
  }
  static bool marked(const LevelManager& grid, int i) {
    // Reads the marker by its position as the second child.
    return grid.Levels[i]->transform().child(1).gameObject().activeSelf();
  }
};

TEST_F(OlderLevelScreensTest, TheGridOpensLevelsUpToTheCompletedCountAndMarksTheLast) {
  // Three completed levels open indexes 0 to 2, and the last of these is marked and stored as
  // level 3.
  GameConfiguration::SetIntegerKeyValue("CompletedLevels", 3);
  GameConfiguration::SetTotalCash(700);
  LevelManager& grid = buildGrid(5);
  EXPECT_EQ(grid.CashTxt->text, "700");
  EXPECT_EQ(picture(grid, 2), "unlocked");
  EXPECT_EQ(picture(grid, 3), "locked");
  EXPECT_EQ(grid.Levels[4]->transform().child(0).gameObject().getComponent<Text>()->text, "5");
  EXPECT_TRUE(marked(grid, 2));
  EXPECT_FALSE(marked(grid, 0));
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue("SelectedLevel", 0), 3);

  // Level 2 counted from 1, so the marker moves from index 2 to index 1.
  grid.LevelClicked(2);
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue("SelectedLevel", 0), 2);
  EXPECT_TRUE(marked(grid, 1));
  EXPECT_FALSE(marked(grid, 2));
  grid.LevelClicked(4);  // beyond the completed levels: nothing changes
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue("SelectedLevel", 0), 2);
  EXPECT_TRUE(marked(grid, 1));
}

TEST_F(OlderLevelScreensTest, ANewGridOpensTheFirstLevel) {
  LevelManager& grid = buildGrid(3);
  // With no CompletedLevels stored, the count starts at 1, so a new player has a level to choose.
  EXPECT_EQ(grid.currLevelsCompleted, 1);
  EXPECT_EQ(picture(grid, 0), "unlocked");
  EXPECT_TRUE(marked(grid, 0));
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue("SelectedLevel", 0), 1);
}

TEST_F(OlderLevelScreensTest, ProgressBarsFillByOpenedLevelsAndMapButtonsOpenAtTheirCount) {
  // A full bar stands for 20 levels: 10 / 20 fills half, and 25 / 20 would be 1.25 but shows as 1.
  GameConfiguration::SetCompleteLevel(0, 10);
  GameConfiguration::SetCompleteLevel(1, 25);
  GameObject& holder = object("MapProgress", false);
  auto& screen = holder.addComponent<LevelSelection>();
  screen.LevelsToUnlockEnvironment = {10, 0};
  screen.NextBtn = panel("next");
  for (int m = 0; m < 2; ++m) {
    screen.ProgressBars.emplace_back(&object("bar").addComponent<Image>());
    screen.EnvironmentButtons.push_back(button("map"));
    screen.EnvironmentGlows.push_back(panel("glow"));
    GameObject& progress = object("progress");
    progress.addComponent<Animator>();
    screen.LevelProgressBtns.emplace_back(&progress);
  }
  // No frame is run afterwards, so the checks see what activation alone has set up.
  holder.setActive(true);
  EXPECT_FLOAT_EQ(screen.ProgressBars[0]->fillAmount, 0.5f);
  EXPECT_FLOAT_EQ(screen.ProgressBars[1]->fillAmount, 1.0f);
  EXPECT_TRUE(screen.EnvironmentButtons[0]->interactable);
  EXPECT_FALSE(screen.EnvironmentButtons[1]->interactable);  // only maps up to the selected one
  EXPECT_TRUE(screen.NextBtn->activeSelf());

  // Called directly, since map 1's button is not pressable at this point. The glow and the running
  // animator must both move from map 0 to map 1.
  screen.SetCurrentEnvironment(1);
  EXPECT_EQ(GameConfiguration::GetSelectedEnvironment(), 1);
  EXPECT_TRUE(screen.EnvironmentGlows[1]->activeSelf());
  EXPECT_FALSE(screen.EnvironmentGlows[0]->activeSelf());
  EXPECT_TRUE(screen.LevelProgressBtns[1]->getComponent<Animator>()->enabled());
  EXPECT_FALSE(screen.LevelProgressBtns[0]->getComponent<Animator>()->enabled());
  // The fallback is 0, so reading 1 shows that map 0's key was really written.
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue("0Level_Num", 0), 1);
}

}  // namespace
}  // namespace iw::test
