#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "kit/CharacterDamage.h"
#include "kit/FighterBrain.h"
#include "kit/PlayerCharacter.h"
#include "kit/WaypointGroup.h"
#include "match/CountDownScript.h"
#include "match/EnemyCounter.h"
#include "match/GameStat.h"
#include "match/MyNPCWaveManager.h"
#include "match/NPCSpawnPoint.h"
#include "match/OnObjectives.h"
#include "profile/GameConfiguration.h"
#include "startup/GameScenes.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace iw::test {
namespace {

struct MapCase {
  int buildIndex;
  const char* name;
  int mode;  // 0 waves, 2 team battle
};

// Every fighter template the manager copies fights for the given side and leaves a dead body (the
// dead body's death report is what ends a waves match).
void expectFighters(const std::vector<Handle<GameObject>>& templates, bool playerSide, const char* list) {
  for (const Handle<GameObject>& fighter : templates) {
    ASSERT_TRUE(fighter) << list;
    const auto* damage = fighter->getComponent<kit::CharacterDamage>();
    ASSERT_TRUE(damage && fighter->getComponent<kit::FighterBrain>()) << list << " " << fighter->name();
    EXPECT_EQ(damage->side == 1, playerSide) << fighter->name();
    EXPECT_TRUE(damage->deadBody) << fighter->name();
  }
}

// Each map as the main menu starts it: through the build list, in the mode chosen, up to the
// objective panel that starts the match.
TEST(GameplayScenes, EachMapLoadsWithAWholeMatchAndOpensOnTheObjectivePanel) {
  registerGameComponents(ComponentRegistry::global());
  for (const MapCase& c : {MapCase{2, "Map1", 0}, MapCase{3, "Map2", 0}, MapCase{4, "Map3", 0}, MapCase{5, "Map4", 0},
                           MapCase{2, "Map1", 2}, MapCase{3, "Map2", 2}, MapCase{4, "Map3", 2}}) {
    SCOPED_TRACE(fmt::format("{} mode {}", c.name, c.mode));
    LogCapture log;
    Engine engine;
    engine.setBuildList(BuildList::load(engine.dataDir() / "scenes" / "build.json"));
    GameConfiguration::SetFirstTimePlay();
    GameConfiguration::SetSelectedMode(c.mode);
    ASSERT_NO_THROW(engine.loadSceneNow(c.buildIndex));
    EXPECT_EQ(engine.activeScene().name, c.name);
    ASSERT_TRUE(GameStat::instance && OnObjectives::instance && MyNPCWaveManager::instance);
    const GameStat& stat = *GameStat::instance;
    const auto* counter = stat.getComponent<EnemyCounter>();
    ASSERT_TRUE(counter);

    // Before the first frame, while every spawn point is still under its parent.
    const MyNPCWaveManager& manager = *MyNPCWaveManager::instance;
    ASSERT_EQ(manager.env_Enem_Player_SP_Array.size(), 1u);
    const MyNPCWaveManager::EnvironmentLogic& logic = manager.env_Enem_Player_SP_Array[0];
    EXPECT_EQ(logic.enemies_ToBe_Killed_PerLevel.size(), 20u);
    EXPECT_EQ(counter->LevelEnemies.size(), 20u);
    EXPECT_EQ(stat.RewardOfLevels.size(), 20u);
    const Transform& points = logic.spawnPoints_Parent->transform();
    EXPECT_GE(points.childCount(), 8u);
    for (std::size_t i = 0; i < points.childCount(); ++i) {
      const GameObject& point = points.child(i).gameObject();
      const auto* trigger = point.getComponent<BoxCollider>();
      EXPECT_TRUE(point.getComponent<NPCSpawnPoint>() && trigger && trigger->isTrigger) << point.name();
    }
    const Transform& routes = logic.enemyPatrolPointsParent->transform();
    EXPECT_GE(routes.childCount(), 2u);
    for (std::size_t i = 0; i < routes.childCount(); ++i) {
      const auto* route = routes.child(i).gameObject().getComponent<kit::WaypointGroup>();
      EXPECT_TRUE(route && route->count() >= 2) << "route " << i;
    }
    EXPECT_GE(manager.monsterZombie.size(), manager.typesOfNPC.size());
    EXPECT_GE(manager.teamMembers.size(), 3u);
    expectFighters(manager.typesOfNPC, false, "typesOfNPC");
    expectFighters(manager.monsterZombie, false, "monsterZombie");
    expectFighters(manager.teamMembers, true, "teamMembers");

    // A waves match shows the objective panel at once, the game running; a team battle holds the
    // game through the 5 s countdown, then the panel comes up under the versus screen.
    const GameObject& objectives = *OnObjectives::instance->ObjectivePanel;
    if (c.mode == 2) {
      runFor(engine, 1.0);
      EXPECT_TRUE(stat.countDownScreen->activeInHierarchy());
      EXPECT_FALSE(objectives.activeInHierarchy());
      runFor(engine, 4.1);
      EXPECT_FALSE(stat.countDownScreen->activeInHierarchy());
      EXPECT_TRUE(stat.countDownScreen->getComponent<CountDownScript>()->VersusScreen->activeInHierarchy());
      EXPECT_EQ(engine.time().timeScale, 0.0f);
    } else {
      engine.tick(kFrameDelta);
      EXPECT_FALSE(stat.countDownScreen->activeInHierarchy());
      EXPECT_EQ(engine.time().timeScale, 1.0f);
    }
    EXPECT_TRUE(objectives.activeInHierarchy());

    EXPECT_THAT(log.at(LogLevel::Error), ::testing::IsEmpty());
  }
}

// The health talent goes on top of the hit points the mode gives the player: at level 4, +60 on the
// 200 of a waves match and on the 20 of a team battle.
TEST(GameplayScenes, TheHealthTalentRaisesTheHitPointsTheModeGivesThePlayer) {
  registerGameComponents(ComponentRegistry::global());
  for (const auto& [mode, full] : {std::pair{GameMode::Waves, 260.0f}, std::pair{GameMode::TeamBattle, 80.0f}}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Engine engine;
    engine.setBuildList(BuildList::load(engine.dataDir() / "scenes" / "build.json"));
    GameConfiguration::SetFirstTimePlay();
    GameConfiguration::SetSelectedMode(mode);
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::ItemUnlockedKey(0), 1);
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::ItemLevelKey(0), 4);
    engine.loadSceneNow(GameScenes::ofMap(0));
    engine.tick(kFrameDelta);
    const auto* player = engine.findFirstObjectOfType<kit::PlayerCharacter>();
    ASSERT_TRUE(player);
    EXPECT_FLOAT_EQ(player->hitPoints, full);
    EXPECT_FLOAT_EQ(player->maximumHitpoints, full);
    ASSERT_TRUE(player->healthBar);
    EXPECT_FLOAT_EQ(player->healthBar->fillAmount, 1.0f);
  }
}

}  // namespace
}  // namespace iw::test
