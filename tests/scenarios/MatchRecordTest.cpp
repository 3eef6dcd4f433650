#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "kit/MatchRecord.h"
#include "kit/MatchReports.h"
#include "match/MyNPCWaveManager.h"
#include "profile/GameConfiguration.h"
#include "startup/GameScenes.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace iw::test {
namespace {

using kit::GameMode;
using kit::MatchRecord;

struct RecordCase {
  const char* scene;
  GameMode mode;
  int map, level;
  std::optional<bool> infinite;  // none: never stored
};

// A gameplay scene records the match the menu chose as it starts, before its objects awake, and
// connects the kit's reports; the menu empties the record again.
TEST(MatchRecord, AGameplaySceneRecordsTheMatchTheMenuChoseAndTheMenuEmptiesIt) {
  registerGameComponents(ComponentRegistry::global());
  for (const RecordCase& c :
       {RecordCase{"Map2", GameMode::Waves, 1, 3, false}, RecordCase{"Map3", GameMode::TeamBattle, 2, 0, false},
        RecordCase{"Story", GameMode::Story, 0, 0, std::nullopt},
        RecordCase{"GamePlay", GameMode::Waves, 0, 5, true}}) {
    SCOPED_TRACE(c.scene);
    LogCapture log;
    Engine engine;
    engine.setBuildList(BuildList::load(engine.dataDir() / "scenes" / "build.json"));
    GameConfiguration::SetFirstTimePlay();
    GameConfiguration::SetSelectedMode(c.mode);
    GameConfiguration::SetSelectedEnvironment(c.map);
    GameConfiguration::SetSelectedLevel(c.map, c.level);
    if (c.infinite) GameConfiguration::SetInfiniteRun(*c.infinite);
    ASSERT_NO_THROW(engine.loadSceneNow(c.scene));

    const std::optional<kit::RunningMatch>& match = MatchRecord::of(engine).match();
    ASSERT_TRUE(match);
    EXPECT_EQ(match->mode, c.mode);
    EXPECT_TRUE(MatchRecord::of(engine).plays(c.mode));
    EXPECT_EQ(match->map, c.map);
    EXPECT_EQ(match->level, c.level);
    EXPECT_EQ(match->infiniteRun, c.infinite);
    EXPECT_EQ(match->sceneName, c.scene);
    EXPECT_EQ(match->sceneIndex, engine.activeScene().buildIndex);
    EXPECT_TRUE(kit::MatchReports::of(engine).connected);
    if (MyNPCWaveManager* manager = MyNPCWaveManager::instance.get()) {
      engine.tick(kFrameDelta);
      EXPECT_EQ(manager->current_Environment_Number, c.map);
      EXPECT_EQ(manager->current_Level_Number, c.level);
    }

    engine.loadSceneNow(GameScenes::kMainMenuName);
    EXPECT_FALSE(MatchRecord::of(engine).match());
    EXPECT_FALSE(MatchRecord::of(engine).plays(c.mode));
  }
}

// The endless run chosen at the menu lasts until the match's enemy counter starts: a map's match
// is read by level from its first frame, in the record and in the profile alike.
TEST(MatchRecord, AMapsEnemyCounterTurnsTheEndlessRunToTheLevelReading) {
  registerGameComponents(ComponentRegistry::global());
  LogCapture log;
  Engine engine;
  engine.setBuildList(BuildList::load(engine.dataDir() / "scenes" / "build.json"));
  GameConfiguration::SetFirstTimePlay();
  GameConfiguration::SetInfiniteRun(true);
  engine.loadSceneNow(GameScenes::ofMap(0));
  EXPECT_EQ(MatchRecord::of(engine).infiniteRun(), true);
  engine.tick(kFrameDelta);
  EXPECT_EQ(MatchRecord::of(engine).infiniteRun(), false);
  EXPECT_EQ(GameConfiguration::GetInfiniteRun(), false);
}

}  // namespace
}  // namespace iw::test
