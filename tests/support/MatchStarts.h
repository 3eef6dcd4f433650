#pragma once
// Scenes built in code start their match with the call a scene's start makes: the record of the
// running match takes what the profile holds now and the kit's reports are connected, as loading
// `scene` would (a map's scene unless told otherwise).
#include "engine/core/Engine.h"
#include "game/SceneStart.h"
#include "startup/GameScenes.h"

namespace iw::test {

inline const SceneInfo kStoryScene{GameScenes::kStory, GameScenes::kStoryName};
inline const SceneInfo kLevelFrameworkScene{8, GameScenes::kLevelFrameworkName};

inline void startMatch(Engine& engine, const SceneInfo& scene = {GameScenes::ofMap(0), "Map1"}) {
  startGameScene(engine, scene);
}

}  // namespace iw::test
