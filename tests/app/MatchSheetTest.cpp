/*
 * Runs a real map scene for one frame, then checks the result sheet built from it and the line it
 * writes. The profile is filled in before the scene loads and changed afterwards, so the two
 * sources disagree by the time MatchSheet reads them. The sheet then goes through the engine's
 * TranscriptWriter into a string.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "app/session/MatchSheet.h"
#include "app/session/TranscriptWriter.h"
#include "engine/core/Engine.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "kit/GameMode.h"
#include "profile/GameConfiguration.h"
#include "startup/GameScenes.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace iw::app {
namespace {

// The result line names the match the scene started with, whatever the profile chooses after it
// (a won match selects the next map before the line is written).
TEST(MatchSheet, AMapMatchsResultLineTakesModeMapAndLevelFromTheRecordOfTheRunningMatch) {
  registerGameComponents(ComponentRegistry::global());
  test::LogCapture log;
  Engine engine;
  engine.setBuildList(BuildList::load(engine.dataDir() / "scenes" / "build.json"));
  GameConfiguration::SetFirstTimePlay();
  GameConfiguration::SetSelectedMode(kit::GameMode::TeamBattle);
  GameConfiguration::SetSelectedEnvironment(1);
  GameConfiguration::SetSelectedLevel(1, 2);
  engine.loadSceneNow(GameScenes::ofMap(1));
  engine.tick(test::kFrameDelta);
  // From here the profile says waves on map 2. A sheet that read the profile would report those
  // instead of team and map 1.
  GameConfiguration::SetSelectedMode(kit::GameMode::Waves);
  GameConfiguration::SetSelectedEnvironment(2);

  MatchSheet sheet = MatchSheet::ofMapMatch(engine, true);
  EXPECT_EQ(sheet.mode, "team");
  EXPECT_EQ(sheet.map, 1);
  EXPECT_EQ(sheet.level, 2);
  EXPECT_EQ(sheet.outcome, "victory");
  std::ostringstream out;
  TranscriptWriter& transcript = TranscriptWriter::of(engine);
  transcript.setOutput(&out, TranscriptStyle::Text);
  sheet.write(transcript);
  // The trailing space in the expected text shows that more fields follow the outcome; their
  // values are left unchecked.
  EXPECT_THAT(out.str(), ::testing::HasSubstr("result mode=team map=1 level=2 outcome=victory "));
}

}  // namespace
}  // namespace iw::app
