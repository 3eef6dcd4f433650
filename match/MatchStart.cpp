/*
 * Decides from the scene whether a match is played and copies the profile's choices into the
 * engine's record, from which the wave manager takes map, level and mode.
 */
#include "match/MatchStart.h"

#include "engine/core/Engine.h"
#include "kit/MatchRecord.h"
#include "profile/GameConfiguration.h"
#include "startup/GameScenes.h"

bool startMatchRecord(iw::Engine& engine, const iw::SceneInfo& scene) {
  iw::kit::MatchRecord& record = iw::kit::MatchRecord::of(engine);
  if (!GameScenes::playsMatch(scene.buildIndex, scene.name)) {
    record.clear();
    return false;
  }
  // The level choice is looked up per map, so the map has to be read first.
  const int map = GameConfiguration::GetSelectedEnvironment();
  // A stored mode number that names no mode plays as a waves match.
  record.start({.mode = GameConfiguration::GetGameMode().value_or(GameMode::Waves),
                .map = map,
                .level = GameConfiguration::GetSelectedLevel(map),
                .infiniteRun = GameConfiguration::GetInfiniteRun(),
                .sceneIndex = scene.buildIndex,
                .sceneName = scene.name});
  return true;
}
