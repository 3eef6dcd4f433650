/*
 * Chooses at start between an opening cut scene and immediate play. Both routes end in OnGamePlay,
 * which swaps the cut-scene object for the interface and the level's content; the first gets there
 * through the PlayCutscene routine. OnSecondCamera stands apart: reflect exposes it as a callable
 * method, and it relies on the SelectedLevel that start has stored.
 */
#include "match/CutSceneScript.h"

#include <fmt/format.h>

#include "analytics/OrbelLogsManager.h"
#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "profile/GameConfiguration.h"

thread_local iw::Handle<CutSceneScript> CutSceneScript::instance;

namespace {
const bool kReset = iw::registerClassStateReset([] { CutSceneScript::instance = {}; });

using iw::show;
}  // namespace

void CutSceneScript::reflect(iw::FieldList<CutSceneScript>& f) {
  f.field("CutSceneObject", &CutSceneScript::CutSceneObject)
      .field("GamePlayUI", &CutSceneScript::GamePlayUI)
      .field("Camera1OfLevels", &CutSceneScript::Camera1OfLevels)
      .field("Camera2OfLevels", &CutSceneScript::Camera2OfLevels)
      .field("LevelCutScenes", &CutSceneScript::LevelCutScenes)
      .field("TimeToOnSecondCamera", &CutSceneScript::TimeToOnSecondCamera)
      .field("TimeToOnGamePlayObjects", &CutSceneScript::TimeToOnGamePlayObjects)
      .field("RealTime", &CutSceneScript::RealTime)
      .field("RealTime2", &CutSceneScript::RealTime2)
      .field("FadeImage", &CutSceneScript::FadeImage)
      .field("FadeImage2", &CutSceneScript::FadeImage2)
      .field("FireButton", &CutSceneScript::FireButton)
      .field("LevelAssetGroup", &CutSceneScript::LevelAssetGroup)
      .field("OnCutscene", &CutSceneScript::OnCutscene)
      .field("BankCutscene", &CutSceneScript::BankCutscene)
      .field("CutTime", &CutSceneScript::CutTime)
      .method("OnGamePlay", &CutSceneScript::OnGamePlay)
      .method("OnSecondCamera", &CutSceneScript::OnSecondCamera);
}

void CutSceneScript::start() {
  // A script that cannot claim instance stops here and leaves the scene's objects as they are.
  if (!iw::claimSingleInstance(instance, *this)) return;
  SelectedLevel = GameConfiguration::GetLevelNum();
  // The level number counts from 0 here. With OnCutscene off, level 0 skips the cut scene as well.
  if (SelectedLevel == 0 && OnCutscene) {
    startRoutine(PlayCutscene());
  } else {
    OnGamePlay();
  }
}

iw::Routine CutSceneScript::PlayCutscene() {
  show(BankCutscene, true);
  co_await iw::seconds(CutTime);
  // BankCutscene is hidden before OnGamePlay runs, so the cut scene and the gameplay interface do
  // not overlap.
  show(BankCutscene, false);
  OnGamePlay();
  iw::logInfo("CutSceneDone!");
}

void CutSceneScript::OnGamePlay() {
  show(CutSceneObject, false);
  show(GamePlayUI, true);
  show(FadeImage2, true);
  // The button is brought to full size through its scale rather than by activation, so an inactive
  // button stays inactive.
  if (FireButton) FireButton->transform().setLocalScale(iw::Vector3{1.0f});
  show(LevelAssetGroup, true);
}

void CutSceneScript::OnSecondCamera() {
  std::size_t level = static_cast<std::size_t>(SelectedLevel);
  // The sign is tested on the int, because a negative level cast to size_t becomes a huge number.
  // Both lists are checked since the same index reads each: with 5 first cameras and 3 second
  // ones, level 3 is refused.
  if (SelectedLevel < 0 || level >= Camera1OfLevels.size() || level >= Camera2OfLevels.size()) {
    OrbelLogsManager::instance().DebugLogError(
        *this, fmt::format("{}: Camera1OfLevels and Camera2OfLevels need a camera for level {}", gameObject().path(),
                           SelectedLevel));
    return;
  }
  // The first camera goes off before the second comes on, so this switch does not leave both
  // showing at once.
  show(Camera1OfLevels[level], false);
  show(Camera2OfLevels[level], true);
  show(FadeImage, true);
}
