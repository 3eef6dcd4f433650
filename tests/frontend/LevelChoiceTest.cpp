/*
 * Drives the mode screen and the map and level screen, built in code by the menu fixture, by
 * calling their methods and reading back widgets and profile keys. A test usually writes progress
 * through GameConfiguration before it opens a screen, because the locks are worked out from the
 * profile at that point. `mode` and the fixture's `levels` are raw pointers to components the
 * engine owns, so they are void once `launch` replaces the engine. Map and level indexes count
 * from 0, while captions count from 1.
 */
#include <gmock/gmock.h>

#include "frontend/MenuScreensFixture.h"

namespace iw::test {
namespace {

class ModeScreenTest : public MenuScreensTest {
 protected:
  // The mode screen as the menu shows it; its lock is decided each time it is shown.
  ModeSelection& showModeScreen() {
    if (!mode) {
      // Created inactive so that the button and lock image are in place before the screen first
      // wakes.
      GameObject& holder = object("ModeScreen", false);
      mode = &holder.addComponent<ModeSelection>();
      mode->multiplayerModeBtn = button("teamBattle");
      mode->lockImage = panel("lock", true);
    }
    // Switching off and on again makes the screen decide its lock anew, so a profile change made
    // between two calls is seen.
    mode->gameObject().setActive(false);
    mode->gameObject().setActive(true);
    return *mode;
  }
  bool teamBattleOpen() {
    ModeSelection& screen = showModeScreen();
    // The button and the lock picture must agree on every showing: pressable exactly when the lock
    // is hidden.
    EXPECT_EQ(screen.multiplayerModeBtn->interactable, !screen.lockImage->activeSelf());
    return screen.multiplayerModeBtn->interactable;
  }
  ModeSelection* mode = nullptr;
};

TEST_F(ModeScreenTest, TeamBattleOpensAtFiveOpenedLevelsOverAllMapsAlsoAfterARestart) {
  EXPECT_FALSE(teamBattleOpen());  // a fresh profile: level 0 of map 0 only
  GameConfiguration::SetCompleteLevel(0, 3);
  GameConfiguration::SetCompleteLevel(2, 1);
  EXPECT_FALSE(teamBattleOpen());  // 4
  GameConfiguration::SetCompleteLevel(3, 1);
  EXPECT_TRUE(teamBattleOpen());  // 5, counted over maps 0 to 3

  launch();
  // The old screen went with the old engine. Clearing the pointer makes the next call build a new
  // one, which can know the five levels only from the profile file.
  mode = nullptr;
  EXPECT_TRUE(teamBattleOpen());
}

TEST_F(ModeScreenTest, TheStoredTeamBattleStatusOpensItWithoutLevels) {
  // The level count stays at its fresh value, below five, so the stored status alone must open the
  // button.
  GameConfiguration::SetMutiplayerMode(1);
  EXPECT_TRUE(teamBattleOpen());
}

TEST_F(ModeScreenTest, TheNormalAndInfiniteChoicesStoreTheirModeAndSwitchPanels) {
  MainMenuController& controller = buildMenu();
  openMenu();
  ModeSelection& screen = showModeScreen();
  screen.ShowGunSelection();
  EXPECT_EQ(GameConfiguration::GetStringKeyValue(GameConfiguration::InfiniteModeKey), "Yes");
  EXPECT_TRUE(controller.ItemSelectionPanel->activeSelf());
  EXPECT_FALSE(screen.gameObject().activeSelf());

  // ShowGunSelection closed the screen, so it is shown again before the other choice is made.
  showModeScreen().ShowLevelSelection();
  EXPECT_EQ(GameConfiguration::GetStringKeyValue(GameConfiguration::InfiniteModeKey), "No");
  EXPECT_TRUE(controller.LevelSelectionPanel->activeSelf());
}

class MapScreenTest : public MenuScreensTest {};

TEST_F(MapScreenTest, AFreshProfileOpensMapZeroWithItsFirstLevel) {
  GameConfiguration::SetSelectedMode(GameMode::Waves);
  buildLevelScreen();
  openLevelScreen();
  // One level is open, against map 0's threshold of 0.
  EXPECT_EQ(levels->unlockText->text, "1 / 0");
  EXPECT_EQ(levels->levelsText[0]->text, "1-1");
  EXPECT_EQ(levels->levelsText[19]->text, "1-20");
  EXPECT_TRUE(levels->LevelButtons[0]->interactable);
  EXPECT_FALSE(levels->LockImages[0]->activeSelf());
  EXPECT_EQ(lockedLevels(), 19);
  EXPECT_TRUE(levels->multiplayerModePanel->activeSelf());
  EXPECT_FALSE(levels->singleModePanel->activeSelf());
  EXPECT_FALSE(levels->NextButton->activeSelf());
  EXPECT_FALSE(NewLevelSelection::tryAnyLvlTrial);
}

TEST_F(MapScreenTest, AMapBelowItsThresholdShowsItsHeadingWithEveryLevelLockedAndWritesNoKey) {
  GameConfiguration::SetCompleteLevel(0, 7);  // one short of map 1
  buildLevelScreen();
  openLevelScreen();
  levels->SetCurrentEnvironment(1);
  EXPECT_EQ(levels->EnvironmentHeading->text, "Map 1");
  EXPECT_EQ(levels->EnvironmentDescription->text, "About map 1");
  EXPECT_EQ(levels->levelsText[4]->text, "2-5");
  EXPECT_EQ(lockedLevels(), 20);
  for (const auto& lock : levels->LockImages) EXPECT_TRUE(lock->activeSelf());
  EXPECT_TRUE(levels->envirnSelectedImage[1]->activeSelf());
  EXPECT_FALSE(levels->envirnSelectedImage[0]->activeSelf());
  EXPECT_FALSE(levels->NextButton->activeSelf());
  // Looking at a closed map must leave no trace in the profile, or it could later pass for an
  // opened one.
  for (const char* key : {"UnlockedEnvironment1", "OnceEnvironment1", "1Complete_Level"}) {
    EXPECT_FALSE(stored(key)) << key;
  }
}

TEST_F(MapScreenTest, AMapAtItsThresholdOpensOnceAndKeepsItsCountWhenChosenAgain) {
  GameConfiguration::SetCompleteLevel(0, 8);
  buildLevelScreen();
  openLevelScreen();
  levels->SetCurrentEnvironment(1);
  EXPECT_EQ(GameConfiguration::GetUnlockedEnvironment(1), 1);
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue("OnceEnvironment1", 0), 1);
  EXPECT_EQ(GameConfiguration::GetCompleteLevel(1), 1);
  EXPECT_EQ(lockedLevels(), 19);

  // The first opening stored a count of 1. Choosing the map again must not put that back, so 4
  // stays and 20 - 4 = 16 levels are locked.
  GameConfiguration::SetCompleteLevel(1, 4);  // levels won on map 1
  levels->SetCurrentEnvironment(1);
  EXPECT_EQ(GameConfiguration::GetCompleteLevel(1), 4);
  EXPECT_EQ(lockedLevels(), 16);
  EXPECT_EQ(levels->LevelButtons[0]->gameObject().getComponent<Image>()->sprite.name, "map1");
  EXPECT_FALSE(levels->LevelButtons[0]->transform().child(NewLevelSelection::kOverlayChild).gameObject().activeSelf());
}

TEST_F(MapScreenTest, LevelSevenOnMapTwoIsStoredUnderTheMapsKey) {
  // 16 + 10 = 26 opened levels pass map 2's threshold of 16, and index 7, the eighth level, lies
  // within the ten opened there.
  GameConfiguration::SetCompleteLevel(0, 16);
  GameConfiguration::SetCompleteLevel(2, 10);
  buildLevelScreen();
  openLevelScreen();
  levels->SetCurrentEnvironment(2);
  levels->LevelClicked(7);
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue("2SelectedLevel", -1), 7);
  EXPECT_EQ(GameConfiguration::GetSelectedEnvironment(), 2);
  EXPECT_TRUE(levels->NextButton->activeSelf());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(levels->LevelGlows[i]->activeSelf(), i == 7) << i;
}

TEST_F(MapScreenTest, ContinuingAfterTheMapGoesByModeToTheGridOrTheShop) {
  struct Case {
    GameMode mode;
    bool grid, shop, screenShown;
  };
  for (const Case& c : {Case{GameMode::Waves, true, false, true}, Case{GameMode::TeamBattle, false, true, false}}) {
    GameConfiguration::SetSelectedMode(c.mode);
    // Builds another screen on the same engine and points `levels` at it, so each case checks its
    // own screen.
    buildLevelScreen();
    openLevelScreen();
    levels->ActiveLevelPanel();
    EXPECT_FALSE(levels->multiplayerModePanel->activeSelf());
    EXPECT_EQ(levels->singleModePanel->activeSelf(), c.grid);
    EXPECT_EQ(levels->GunSelection->activeSelf(), c.shop);
    EXPECT_EQ(levels->gameObject().activeSelf(), c.screenShown);
  }
}

TEST_F(MapScreenTest, StoryModeHandsOverToTheShopAtOnce) {
  GameConfiguration::SetSelectedMode(GameMode::Story);
  buildLevelScreen();
  // Opening is enough here: unlike the modes above, no ActiveLevelPanel call is needed to reach
  // the shop.
  openLevelScreen();
  EXPECT_TRUE(levels->GunSelection->activeSelf());
  EXPECT_FALSE(levels->gameObject().activeSelf());
}

TEST_F(MapScreenTest, TheWatchVideoOpeningOpensTheMapAndItsFirstLevel) {
  buildLevelScreen();
  openLevelScreen();
  // Map 3 has a threshold of 24 and the fresh profile one open level, so this path opens the map
  // without regard to the count.
  levels->SetCallAfterWatchVideo(3);
  EXPECT_EQ(GameConfiguration::GetUnlockedEnvironment(3), 1);
  EXPECT_EQ(GameConfiguration::GetCompleteLevel(3), 1);
  EXPECT_EQ(GameConfiguration::GetSelectedEnvironment(), 3);
  EXPECT_TRUE(levels->LevelButtons[0]->interactable);
}

}  // namespace
}  // namespace iw::test
