#pragma once
// The level framework's screen: the touch controls and in-match interface shown and hidden
// together, the objective panel with its OK button (which starts the level, after its cut scene
// when it has one), the enemy counter, the level timer, the head-shot label, the pause, complete and
// failed panels, the loading panel and the full-screen fade.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/CameraControl.h"

class UIController : public iw::Behaviour {
 public:
  static thread_local iw::Handle<UIController> instance;

  iw::Handle<iw::GameObject> playerControlsObj, gamePlayUIObj;
  iw::Handle<iw::Button> pauseBtn, changeViewBtn, OkBtn;
  iw::Handle<iw::kit::CameraControl> cameraControl;
  iw::Handle<iw::Text> headshotTxt;
  iw::Handle<iw::GameObject> TimePanel;
  iw::Handle<iw::Text> timeTxt;
  iw::Handle<iw::GameObject> EnemyCountObj;
  iw::Handle<iw::Text> enemyCountTxt;
  iw::Handle<iw::GameObject> LevelCompletePanel, LevelFailedPanel, PausePanel, ObjectivePanel;
  iw::Handle<iw::Text> ObjectivesTxt;
  iw::Handle<iw::GameObject> LoadingPanel;
  iw::Handle<iw::Image> FaderImg;

  static constexpr double kHeadshotTime = 1.2;  // seconds of game time the label stays
  static constexpr double kCutSceneTime = 5.0;  // seconds of game time before the cut scene fades
  static constexpr double kFadeTime = 2.0;      // seconds each way
  static constexpr double kFadeStep = 0.01;     // seconds of game time between two fade steps

  void awake() override;  // registers, wires the buttons, hides the controls and the loading panel
  void onDestroy() override;

  void ShowObjectivePanel(const std::string& data);
  void OnOkBtnCick();
  void ShowPlayerCOntrols(bool val);
  void SHowEnemyCountObj(bool val);
  void EnemyCountUpdate(int count);
  void ShowHeadshotTxt();
  void ShowLevelCompletePanel();
  void ShowLevelFailedPanel();
  void ShowPausePanel();
  void OnChangeViewClick();
  void SelectWeapon();
  iw::Routine FadeIn();
  iw::Routine FadeOut();

  static void reflect(iw::FieldList<UIController>& f);

 private:
  void StartHidingScene();
  void HideCutscene();
  void hideHeadshotTxt();
  void setFade(float opacity);
};
