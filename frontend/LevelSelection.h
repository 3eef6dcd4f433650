#pragma once
// The older map progress screen: one progress bar per map, filled by the map's opened levels, and
// map buttons that open once their map has enough opened levels.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class LevelSelection : public iw::Behaviour {
 public:
  std::vector<iw::Handle<iw::GameObject>> LevelProgressBtns;  // each with an animation
  std::vector<iw::Handle<iw::Image>> ProgressBars;
  std::vector<iw::Handle<iw::GameObject>> EnvironmentGlows;
  std::vector<iw::Handle<iw::Button>> EnvironmentButtons;
  std::vector<int> LevelsToUnlockEnvironment;  // per map: its opened levels that open its button
  iw::Handle<iw::GameObject> NextBtn;
  int currentEnvironment = 0;
  int totalPlayedLevels = 0;

  void onEnable() override;

  void SetCurrentEnvironment(int num);

  static void reflect(iw::FieldList<LevelSelection>& f) {
    f.field("LevelProgressBtns", &LevelSelection::LevelProgressBtns)
        .field("ProgressBars", &LevelSelection::ProgressBars)
        .field("EnvironmentGlows", &LevelSelection::EnvironmentGlows)
        .field("EnvironmentButtons", &LevelSelection::EnvironmentButtons)
        .field("LevelsToUnlockEnvironment", &LevelSelection::LevelsToUnlockEnvironment)
        .field("NextBtn", &LevelSelection::NextBtn)
        .method("SetCurrentEnvironment", &LevelSelection::SetCurrentEnvironment);
  }
};
