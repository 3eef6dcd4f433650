#pragma once
// The switch from the opening cut scene to the gameplay interface. Level 0 may open with a cut
// scene that runs for `CutTime` seconds of game time; every other level goes straight to gameplay.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class CutSceneScript : public iw::Behaviour {
 public:
  static thread_local iw::Handle<CutSceneScript> instance;

  iw::Handle<iw::GameObject> CutSceneObject;  // may be absent
  iw::Handle<iw::GameObject> GamePlayUI;
  std::vector<iw::Handle<iw::GameObject>> Camera1OfLevels, Camera2OfLevels;  // by level
  std::vector<iw::Handle<iw::GameObject>> LevelCutScenes;
  float TimeToOnSecondCamera = 0.0f, TimeToOnGamePlayObjects = 0.0f, RealTime = 0.0f, RealTime2 = 0.0f;
  iw::Handle<iw::GameObject> FadeImage, FadeImage2;
  int SelectedLevel = 0;  // the integer under "Level_Num", read before the first frame
  iw::Handle<iw::GameObject> FireButton;
  iw::Handle<iw::GameObject> LevelAssetGroup;
  bool OnCutscene = false;
  iw::Handle<iw::GameObject> BankCutscene;  // may be absent
  float CutTime = 0.0f;                     // seconds of game time

  void start() override;

  // Hides the cut scene and brings up the gameplay interface and the level's content.
  void OnGamePlay();
  // Switches the level's first cut-scene camera for its second, behind the fade overlay.
  void OnSecondCamera();

  static void reflect(iw::FieldList<CutSceneScript>& f);

 private:
  iw::Routine PlayCutscene();
};
