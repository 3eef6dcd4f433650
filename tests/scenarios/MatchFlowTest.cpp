#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "combat/SmoothMouseLook.h"
#include "engine/core/Engine.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/TalentsManager.h"
#include "game/GameComponents.h"
#include "hud/TopBarGameplay.h"
#include "kit/PlayerCharacter.h"
#include "match/GameStat.h"
#include "match/MyNPCWaveManager.h"
#include "match/OnObjectives.h"
#include "profile/GameConfiguration.h"
#include "support/Frames.h"

namespace iw::test {
namespace {

// The real scenes as the menu leads into them: the main menu first (it makes the top bar that every
// later scene keeps), then the match scene the profile chose.
class MatchFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameComponents(ComponentRegistry::global());
    engine = std::make_unique<Engine>();
    engine->setBuildList(BuildList::load(engine->dataDir() / "scenes" / "build.json"));
    GameConfiguration::SetFirstTimePlay();
  }
  void open(const std::string& scene, int mode) {
    GameConfiguration::SetSelectedMode(mode);
    engine->loadSceneNow(scene);
    step();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->tick(kFrameDelta);
  }
  bool topBarShown() const {
    auto bar = TopBarGameplay::Instance();
    return bar && bar->_UIRoot && bar->_UIRoot->activeInHierarchy();
  }
  bool objectivePanelShown() const {
    return OnObjectives::instance && OnObjectives::instance->ObjectivePanel &&
           OnObjectives::instance->ObjectivePanel->activeInHierarchy();
  }
  // Wins the running waves match and leaves it through the result panel's Next.
  void winAndPressNext() {
    GameStat::instance->CompleteFun();
    step();
    GameStat::instance->Next();
    step(2);  // the load at the end of one frame, the new match's start in the next
  }

  std::unique_ptr<Engine> engine;
};

// The objective panel brings the top bar with it, and its OK takes both away.
TEST_F(MatchFlowTest, TheObjectivePanelShowsTheTopBarAndItsOkHidesIt) {
  for (const auto& [scene, mode] : {std::pair{"Map1", 0}, std::pair{"Story", 1}}) {
    SCOPED_TRACE(scene);
    open("MainMenu", 0);
    TopBarGameplay::Instance()->HideTopBar();
    open(scene, mode);
    step(30);
    ASSERT_TRUE(objectivePanelShown());
    EXPECT_TRUE(topBarShown());
    OnObjectives::instance->OkButtonWork();
    step();
    EXPECT_FALSE(objectivePanelShown());
    EXPECT_FALSE(topBarShown());
  }
}

// A won story has no next match: Next goes to the main menu, as Home does.
TEST_F(MatchFlowTest, NextAfterAWonStoryReachesTheMainMenu) {
  open("Story", 1);
  GameStat::instance->CompleteFun();
  step();
  GameStat::instance->Next();
  step(2);
  EXPECT_EQ(engine->activeScene().name, "MainMenu");
}

// Winning a map's last level moves the selection to the next map's first level; Next plays it in
// that map's scene, and a win there advances the new map's levels.
TEST_F(MatchFlowTest, NextAfterAMapsLastLevelPlaysTheNextMapAndItsLevelsAdvance) {
  GameConfiguration::SetSelectedEnvironment(2);
  GameConfiguration::SetCompleteLevel(2, 20);
  GameConfiguration::SetSelectedLevel(2, 19);
  open("Map3", 0);
  winAndPressNext();
  EXPECT_EQ(engine->activeScene().name, "Map4");
  ASSERT_TRUE(MyNPCWaveManager::instance);
  EXPECT_EQ(MyNPCWaveManager::instance->current_Environment_Number, 3);
  EXPECT_EQ(MyNPCWaveManager::instance->current_Level_Number, 0);
  EXPECT_EQ(GameConfiguration::GetUnlockedEnvironment(3), 1);

  winAndPressNext();
  EXPECT_EQ(engine->activeScene().name, "Map4");
  EXPECT_EQ(MyNPCWaveManager::instance->current_Level_Number, 1);
  EXPECT_EQ(GameConfiguration::GetCompleteLevel(3), 2);
}

// The capture bar shows only while the player stands on the flag.
TEST_F(MatchFlowTest, TheCaptureBarIsHiddenUntilThePlayerStandsOnTheFlag) {
  open("Map1", 0);
  GameObject& bar = GameStat::instance->flagImage->gameObject();
  EXPECT_FALSE(bar.activeInHierarchy());
  auto* player = engine->findFirstObjectOfType<kit::PlayerCharacter>();
  GameObject* flag = engine->findWithTag("Flag");
  ASSERT_TRUE(player && flag);
  const Vector3 start = player->transform().position();
  player->transform().setPosition(flag->transform().position());
  step(3);
  EXPECT_TRUE(bar.activeInHierarchy());
  player->transform().setPosition(start);
  step(3);
  EXPECT_FALSE(bar.activeInHierarchy());
}

// What the talents screen shows for a level is what the match shows on its talents bar for it, and
// for the cash bonus what the match pays.
TEST_F(MatchFlowTest, TalentValuesOnTheMenuAreWhatTheMatchAppliesAndPays) {
  open("MainMenu", 0);
  auto* talents = engine->findFirstObjectOfType<TalentsManager>(true);
  ASSERT_TRUE(talents);
  const std::vector<TalentsManager::ItemsList> items = talents->itemsList;
  ASSERT_EQ(items.size(), 6u);
  struct Row {
    int talent;
    Handle<Text> GameStat::*text;
  };
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    for (int talent = 0; talent < 6; ++talent) {
      GameConfiguration::SetIntegerKeyValue(GameConfiguration::ItemUnlockedKey(talent), 1);
      GameConfiguration::SetIntegerKeyValue(GameConfiguration::ItemLevelKey(talent), level);
    }
    GameConfiguration::SetIntegerKeyValue("CombatValue", 10);
    open("Map1", 0);
    GameStat& stat = *GameStat::instance;
    stat.MoreCoins();
    stat.CheckTalents();
    auto shown = [&](int talent) {
      return std::to_string(items[static_cast<std::size_t>(talent)].itemsLvlValue[level]);
    };
    for (const Row& row : {Row{0, &GameStat::health}, Row{2, &GameStat::moreBullets}, Row{3, &GameStat::rapidFire},
                           Row{4, &GameStat::rapidReload}}) {
      const std::string barText = (stat.*row.text)->text;
      EXPECT_EQ(barText.substr(0, barText.find('%')), shown(row.talent)) << "talent " << row.talent;
    }
    EXPECT_EQ(std::to_string(stat.percentageCoins), shown(1));
    open("MainMenu", 0);
  }
}

// The look smoothing stored in the settings is the touch pad's in the next match; without one the
// scene's own stands.
TEST_F(MatchFlowTest, AStoredTouchSmoothingIsTheLookSensitivityOfTheNextMatch) {
  open("Map1", 0);
  auto* look = engine->findFirstObjectOfType<SmoothMouseLook>();
  ASSERT_TRUE(look);
  const float sceneDefault = look->sensitivity;
  GameConfiguration::SetFloatKeyValue(GameConfiguration::TouchSmoothKey, 0.9f);
  open("Map1", 0);
  look = engine->findFirstObjectOfType<SmoothMouseLook>();
  ASSERT_TRUE(look);
  EXPECT_FLOAT_EQ(look->sensitivity, 2.7f);
  EXPECT_FLOAT_EQ(look->sensitivityAmt, 2.7f);
  EXPECT_NE(sceneDefault, 2.7f);
}

}  // namespace
}  // namespace iw::test
