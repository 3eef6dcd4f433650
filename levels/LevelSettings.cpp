/*
 * Places MyPlayer once, when the scene starts. awake fetches the stored level number and start
 * uses it as an index into LevelPositions, so that number counts from 0. The mode comes from
 * MatchRecord as an optional bool: false picks the stored level's position, true a random one, and
 * an empty value moves nothing.
 */
#include "levels/LevelSettings.h"

#include <optional>

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "kit/MatchRecord.h"
#include "profile/GameConfiguration.h"

thread_local iw::Handle<LevelSettings> LevelSettings::instance;

namespace {
const bool kReset = iw::registerClassStateReset([] { LevelSettings::instance = {}; });
}  // namespace

void LevelSettings::reflect(iw::FieldList<LevelSettings>& f) {
  f.field("Levels", &LevelSettings::Levels)
      .field("LevelPositions", &LevelSettings::LevelPositions, iw::kFieldRequired)
      .field("MyPlayer", &LevelSettings::MyPlayer, iw::kFieldRequired)
      .field("SelectedLevel", &LevelSettings::SelectedLevel)
      .field("testlevel", &LevelSettings::testlevel)
      .field("Currentlevel", &LevelSettings::Currentlevel);
}

void LevelSettings::awake() {
  // The comparison with false is deliberate in its effect: an empty mode does not match, and
  // SelectedLevel then keeps the value set in the scene.
  if (iw::kit::MatchRecord::of(engine()).infiniteRun() == false) SelectedLevel = GameConfiguration::GetLevelNum();
}

void LevelSettings::onDestroy() {
  if (instance.get() == this) instance = {};
}

void LevelSettings::start() {
  // Only the holder of instance goes on, so a second LevelSettings does not move the player again.
  if (!iw::claimSingleInstance(instance, *this)) return;
  const std::optional<bool> infinite = iw::kit::MatchRecord::of(engine()).infiniteRun();
  iw::GameObject* point = nullptr;
  if (infinite == false) {
    if (SelectedLevel >= 0 && SelectedLevel < static_cast<int>(LevelPositions.size())) {
      point = LevelPositions[SelectedLevel].get();
    } else {
      iw::logError("LevelSettings: no start position for level " + std::to_string(SelectedLevel));
    }
  } else if (infinite == true && !LevelPositions.empty()) {
    // r is used as an index without a check, so this relies on range leaving out its upper bound:
    // 4 positions give 0 to 3.
    int r = engine().random().range(0, static_cast<int>(LevelPositions.size()));
    point = LevelPositions[r].get();
    // With no parent, the point's local values read below are relative to the scene itself.
    if (point) point->transform().setParent(nullptr);
    iw::logInfo("Random: " + std::to_string(r));
  }
  if (!point || !MyPlayer) return;
  MyPlayer->transform().setLocalPosition(point->transform().localPosition());
  MyPlayer->transform().setLocalEulerAngles(point->transform().localEulerAngles());
}
