/*
 * Shows and hides the level's interface in answer to GameController, LevelController and button
 * clicks. The controls stay hidden until the objective's OK button is pressed, which either starts
 * play at once or shows the cut scene, waits, and covers its removal with a fade. The pause,
 * complete and failed panels set the time scale to 0, and OnOkBtnCick sets it to 1. The delays run
 * in game time, so they stand still while the scale is 0.
 */
#include "levels/UIController.h"

#include <algorithm>

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "kit/WeaponInventory.h"
#include "levels/GameController.h"
#include "levels/LevelController.h"
#include "startup/OrbelSoundManager.h"

thread_local iw::Handle<UIController> UIController::instance;

namespace {
const bool kReset = iw::registerClassStateReset([] { UIController::instance = {}; });

// The weapon the unused weapon button would select.
constexpr int kDefaultWeapon = 6;
}  // namespace

// TimePanel is the one field here not marked required. cameraControl is not listed because awake
// looks it up in the scene.
void UIController::reflect(iw::FieldList<UIController>& f) {
  f.field("playerControlsObj", &UIController::playerControlsObj, iw::kFieldRequired)
      .field("gamePlayUIObj", &UIController::gamePlayUIObj, iw::kFieldRequired)
      .field("pauseBtn", &UIController::pauseBtn, iw::kFieldRequired)
      .field("changeViewBtn", &UIController::changeViewBtn, iw::kFieldRequired)
      .field("OkBtn", &UIController::OkBtn, iw::kFieldRequired)
      .field("headshotTxt", &UIController::headshotTxt, iw::kFieldRequired)
      .field("TimePanel", &UIController::TimePanel)
      .field("timeTxt", &UIController::timeTxt, iw::kFieldRequired)
      .field("EnemyCountObj", &UIController::EnemyCountObj, iw::kFieldRequired)
      .field("enemyCountTxt", &UIController::enemyCountTxt, iw::kFieldRequired)
      .field("LevelCompletePanel", &UIController::LevelCompletePanel, iw::kFieldRequired)
      .field("LevelFailedPanel", &UIController::LevelFailedPanel, iw::kFieldRequired)
      .field("PausePanel", &UIController::PausePanel, iw::kFieldRequired)
      .field("ObjectivePanel", &UIController::ObjectivePanel, iw::kFieldRequired)
      .field("ObjectivesTxt", &UIController::ObjectivesTxt, iw::kFieldRequired)
      .field("LoadingPanel", &UIController::LoadingPanel, iw::kFieldRequired)
      .field("FaderImg", &UIController::FaderImg, iw::kFieldRequired)
      .method("OnOkBtnCick", &UIController::OnOkBtnCick)
      .method("ShowPausePanel", &UIController::ShowPausePanel)
      .method("OnChangeViewClick", &UIController::OnChangeViewClick)
      .method("SelectWeapon", &UIController::SelectWeapon);
}

void UIController::awake() {
  instance = iw::Handle<UIController>(this);
  iw::callOnClick(pauseBtn, *this, &UIController::ShowPausePanel);
  iw::callOnClick(changeViewBtn, *this, &UIController::OnChangeViewClick);
  iw::callOnClick(OkBtn, *this, &UIController::OnOkBtnCick);
  cameraControl = iw::Handle<iw::kit::CameraControl>(engine().findFirstObjectOfType<iw::kit::CameraControl>());
  iw::show(LoadingPanel, false);
  ShowPlayerCOntrols(false);
}

void UIController::onDestroy() {
  // The handle is cleared only by its owner, so a controller registered later stays reachable.
  if (instance.get() == this) instance = {};
}

void UIController::ShowObjectivePanel(const std::string& data) {
  iw::show(ObjectivePanel, true);
  if (ObjectivesTxt) ObjectivesTxt->text = data;
}

void UIController::OnOkBtnCick() {
  OrbelSoundManager::Click();
  if (LevelController* level = LevelController::instance.get()) {
    // With a cut scene, 5 s pass before StartHidingScene and another 2 s before HideCutscene, so
    // the controls appear about 7 s after the click.
    if (level->hasCutScene) {
      iw::show(level->cutSceneObj, true);
      schedule(kCutSceneTime, [this] { StartHidingScene(); });
    } else {
      if (level->levelType == LevelType::WaveMode) iw::show(level->WaveManagerObj, true);
      ShowPlayerCOntrols(true);
    }
  }
  // The cut-scene delay scheduled above counts game time and would not run out at a time scale of
  // 0.
  engine().setTimeScale(1.0f);
  iw::show(ObjectivePanel, false);
}

void UIController::StartHidingScene() {
  // FadeIn and the delay below both last kFadeTime, so the cut scene gives way to the controls at
  // about the moment the overlay is fully opaque, which hides the change.
  startRoutine(FadeIn());
  schedule(kFadeTime, [this] { HideCutscene(); });
}

void UIController::HideCutscene() {
  ShowPlayerCOntrols(true);
  // The level is looked up again because two seconds have passed since the fade began; the
  // controls come up even if it is gone.
  LevelController* level = LevelController::instance.get();
  if (level && level->hasCutScene) iw::show(level->cutSceneObj, false);
}

void UIController::ShowPlayerCOntrols(bool val) {
  iw::show(playerControlsObj, val);
  iw::show(gamePlayUIObj, val);
}

void UIController::SHowEnemyCountObj(bool val) { iw::show(EnemyCountObj, val); }

void UIController::EnemyCountUpdate(int count) {
  if (enemyCountTxt) enemyCountTxt->text = iw::text::decimal(count);
}

void UIController::ShowHeadshotTxt() {
  // Scored first, whether or not the label exists, because the count feeds the reward while the
  // label is only display.
  if (GameController* game = GameController::instance.get()) game->headShotScored();
  iw::logInfo("Headshot kill");
  if (headshotTxt) headshotTxt->gameObject().setActive(true);
  schedule(kHeadshotTime, [this] { hideHeadshotTxt(); });
}

void UIController::hideHeadshotTxt() {
  if (headshotTxt) headshotTxt->gameObject().setActive(false);
}

void UIController::ShowLevelCompletePanel() {
  engine().setTimeScale(0.0f);
  OrbelSoundManager::Play("LevelCOmplete");
  iw::show(LevelCompletePanel, true);
  iw::logError("UICONTROLLER: LevelComplete");
}

void UIController::ShowLevelFailedPanel() {
  engine().setTimeScale(0.0f);
  iw::logError("UICONTROLLER: Levelfail");
  OrbelSoundManager::Play("Failed");
  iw::show(LevelFailedPanel, true);
}

void UIController::ShowPausePanel() {
  OrbelSoundManager::Click();
  // Pending delays, such as the one that hides the head-shot label, are put off by the stop rather
  // than lost.
  engine().setTimeScale(0.0f);
  iw::logError("UICONTROLLER: LevelPause");
  iw::show(PausePanel, true);
}

void UIController::OnChangeViewClick() {
  // The search in awake may have found no camera control; the click then does nothing.
  if (cameraControl) cameraControl->thirdPerson = !cameraControl->thirdPerson;
}

void UIController::SelectWeapon() {
  if (auto* inventory = engine().findFirstObjectOfType<iw::kit::WeaponInventory>()) {
    inventory->selectWeapon(kDefaultWeapon);
  }
}

void UIController::setFade(float opacity) {
  if (FaderImg) FaderImg->color.a = opacity;
}

iw::Routine UIController::FadeIn() {
  // FadeOut leaves the image inactive, so a later fade has to switch it on before its opacity can
  // be seen.
  if (FaderImg && !FaderImg->gameObject().activeSelf()) FaderImg->gameObject().setActive(true);
  double elapsed = 0.0;
  while (elapsed < kFadeTime) {
    co_await iw::seconds(kFadeStep);
    // Adding the frame's own time keeps the fade near 2 s. At 0.02 s per frame, adding kFadeStep
    // instead would stretch it to about 4 s.
    elapsed += engine().time().deltaTime;
    // Half way, 1.0 / 2.0 gives 0.5; the min holds an overshoot such as 2.01 / 2.0 at 1.
    float opacity = static_cast<float>(std::min(elapsed / kFadeTime, 1.0));
    setFade(opacity);
    // The routine must end here: rounding to float can give 1 just before elapsed reaches
    // kFadeTime, and another turn of the loop would then start a second FadeOut.
    if (opacity >= 1.0f) {
      startRoutine(FadeOut());
      co_return;
    }
  }
}

iw::Routine UIController::FadeOut() {
  double elapsed = 0.0;
  while (elapsed < kFadeTime) {
    co_await iw::seconds(kFadeStep);
    elapsed += engine().time().deltaTime;
    // The same ramp run backwards: after 0.5 s the opacity is 1 - 0.25 = 0.75.
    float opacity = 1.0f - static_cast<float>(std::min(elapsed / kFadeTime, 1.0));
    setFade(opacity);
    if (opacity <= 0.0f) {
      // The fade is the controller's only routine, so it ending ends them all.
      if (FaderImg) FaderImg->gameObject().setActive(false);
      co_return;
    }
  }
}
