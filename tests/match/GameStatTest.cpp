/*
 * Covers how the match object settles a finished match (next level and map, tutorial status, fail
 * or mission text) and how it drives its in-match panels. A test stores a selection with choose,
 * creates the objects inactive with build, sets extra fields while they are still asleep, and
 * wakes them with begin. It then calls a GameStat method directly and reads the result from the
 * panels or from GameConfiguration. That configuration is reached through static functions, so the
 * order in which the fixture and the test write to it matters.
 */
#include "match/MatchFixture.h"

namespace iw::test {
namespace {

class GameStatTest : public MatchFixture {};

// A won waves level, by map, level and the map's complete level before the win.
struct Progression {
  // Maps and levels count from 0, while complete is a count: level 2 is the newest one when
  // complete is 3, and level 19 is the last of 20.
  int map, level, complete;
  // When mapAfter equals map, both selected levels below read the same stored value and must be
  // equal.
  int completeAfter, mapAfter;
  int levelOnMap;       // selected level stored on the map that was played
  int levelOnMapAfter;  // selected level on the map selected afterwards
};

class WavesProgression : public MatchFixture, public ::testing::WithParamInterface<Progression> {};

TEST_P(WavesProgression, AWinSelectsTheNextLevelAndMap) {
  const Progression& p = GetParam();
  choose(0, p.map, p.level);
  build();
  // Stored after build, because build calls SetFirstTimePlay, which puts map 0 at level 1; the
  // value of the case has to be the later one.
  GameConfiguration::SetCompleteLevel(p.map, p.complete);
  begin();
  stat->CompleteFun();
  EXPECT_EQ(GameConfiguration::GetCompleteLevel(p.map), p.completeAfter);
  EXPECT_EQ(GameConfiguration::GetSelectedEnvironment(), p.mapAfter);
  EXPECT_EQ(GameConfiguration::GetSelectedLevel(p.map), p.levelOnMap);
  EXPECT_EQ(GameConfiguration::GetSelectedLevel(p.mapAfter), p.levelOnMapAfter);
}
// In the first row, winning level 2 with complete 3 raises complete to 4 and selects level 3. In
// the third, level 19 is the last, so complete stays 20, the played map keeps 20 as its selected
// level, one past the last index, and map 1 is selected at level 0. After map 3 the selection
// wraps to map 0.
INSTANTIATE_TEST_SUITE_P(Cases, WavesProgression,
                         ::testing::Values(Progression{0, 2, 3, 4, 0, 3, 3},      // the newest level
                                           Progression{0, 0, 4, 4, 0, 1, 1},      // an older level replayed
                                           Progression{0, 19, 20, 20, 1, 20, 0},  // the map's last level
                                           Progression{3, 19, 20, 20, 0, 20, 0},  // the last map
                                           Progression{1, 5, 3, 3, 1, 5, 5}));    // a level beyond: nothing stored

TEST_F(GameStatTest, TeamBattlesCycleOverTheFirstThreeMaps) {
  for (int map : {0, 1, 2}) {
    choose(2, map);
    build();
    begin();
    stat->CompleteFun();
    EXPECT_EQ(GameConfiguration::GetSelectedEnvironment(), map == 2 ? 0 : map + 1);
    // Every round builds a new match object and manager, so the old pair is destroyed and a frame
    // is run before the next round. The player, panels and templates of earlier rounds stay in the
    // engine.
    engine.destroy(stat->gameObject());
    engine.destroy(manager->gameObject());
    engine.tick(kFrameDelta);
  }
}

TEST_F(GameStatTest, TheFirstWinOfLevelZeroEndsTheTutorial) {
  choose(0);
  build();
  begin();
  EXPECT_EQ(GameConfiguration::GetTutorialStatus(), 0);
  stat->CompleteFun();
  EXPECT_EQ(GameConfiguration::GetTutorialStatus(), 1);
}

TEST_F(GameStatTest, TheRateUsPromptComesEveryFourthCompletedLevel) {
  choose(0);
  build();
  begin();
  // Zero counts as a multiple of four, so 0, 4 and 8 show the prompt while 1, 3 and 9 leave it
  // hidden.
  for (int complete : {0, 1, 3, 4, 8, 9}) {
    // Hidden again before each check, so a prompt shown for an earlier value cannot satisfy this
    // one.
    stat->RateUsPanel->setActive(false);
    GameConfiguration::SetCompleteLevel(complete);
    stat->CheckRateUsPanelState();
    EXPECT_EQ(stat->RateUsPanel->activeSelf(), complete % 4 == 0) << complete;
  }
}

TEST_F(GameStatTest, TalentRowsShowTheirLevelsPercentage) {
  GameConfiguration::SetIntegerKeyValue("CombatValue", 3);
  // Item 0 at level 5 drives the health row and item 3 at level 3 the fire row, which reads 50. No
  // level is stored here for the reload row, so it is expected to stay hidden.
  GameConfiguration::SetIntegerKeyValue("ItemUnlocked_0_LvlNumber_", 5);
  GameConfiguration::SetIntegerKeyValue("ItemUnlocked_3_LvlNumber_", 3);
  choose(0);
  build();
  stat->talentsBar = panel("talents");
  stat->healthObject = panel("healthRow");
  stat->rapidFireObject = panel("fireRow");
  stat->rapidReloadObject = panel("reloadRow");
  stat->health = text("health");
  stat->health->text = "as configured";
  stat->rapidFire = text("fire");
  object("Rifle", true).addComponent<kit::Weapon>();
  begin();
  stat->CheckTalents();
  EXPECT_TRUE(stat->talentsBar->activeSelf());
  EXPECT_TRUE(stat->healthObject->activeSelf());
  EXPECT_EQ(stat->health->text, "as configured");  // level 5 keeps the scene's text
  EXPECT_TRUE(stat->rapidFireObject->activeSelf());
  EXPECT_EQ(stat->rapidFire->text, "50");
  EXPECT_FALSE(stat->rapidReloadObject->activeSelf());
  // The bar hides by itself, so 2.1 seconds of frames pass without another call on the match
  // object.
  run(2.1);
  EXPECT_FALSE(stat->talentsBar->activeSelf());
}

TEST_F(GameStatTest, TheZoomSliderSetsTheWeaponsFieldOfView) {
  choose(0);
  build();
  GameObject& inventoryObject = object("Weapons", true);
  auto& inventory = inventoryObject.addComponent<kit::WeaponInventory>();
  auto& rifle = object("Rifle", true, &inventoryObject.transform()).addComponent<kit::Weapon>();
  // Set before begin, so that the inventory has a weapon to make current when the match starts.
  rifle.haveWeapon = true;
  stat->playerWeapons = Handle<kit::WeaponInventory>(&inventory);
  begin();
  // The slider acts on the current weapon, so the cases mean nothing unless that is the rifle.
  ASSERT_EQ(inventory.current(), &rifle);
  // Positive positions give 10 + 10 * y, capped at 20: 0.1 gives 11, 0.5 gives 15 and 2.0 stops at
  // 20. Zero and negative positions give 20 as well, not the 10 that the formula would suggest.
  const struct { float y, fov; } cases[] = {{0.5f, 15.0f}, {2.0f, 20.0f}, {0.0f, 20.0f}, {-1.0f, 20.0f}, {0.1f, 11.0f}};
  for (const auto& c : cases) {
    stat->ScrollRectCallBack({0.0f, c.y});
    EXPECT_FLOAT_EQ(rifle.zoomFOV, c.fov) << c.y;
  }
}

TEST_F(GameStatTest, ATiedTeamBattleIsADefeat) {
  choose(2);
  build();
  begin();
  // The points are static members, so they belong to no single match object. With 15 each, neither
  // side leads, and the player needs more than a tie to win.
  GameStat::myPoints = GameStat::oponentsPoints = 15;
  stat->NextButtonClicked();
  EXPECT_EQ(stat->FailDueTo, "Greater Number of Enemies Kill");
  EXPECT_TRUE(stat->FailPanel->activeSelf());
}

TEST_F(GameStatTest, TheMissionStripNamesTheLevel) {
  // Level 4 counts from 0, which is why the strip says mission 5.
  choose(0, 0, 4);
  build();
  begin();
  stat->MissionCompleteStrip(true, true);
  EXPECT_EQ(stat->missionCompleteNo->text, "MISSION 5 COMPLETED SUCESSFULLY");
  EXPECT_TRUE(stat->missionCompleteStrip->activeSelf());
  stat->MissionCompleteStrip(false, false);
  EXPECT_EQ(stat->missionCompleteNo->text, "MISSION 5 FAILED");
  EXPECT_FALSE(stat->missionCompleteStrip->activeSelf());
}

}  // namespace
}  // namespace iw::test
