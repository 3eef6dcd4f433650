#pragma once
// The game-mode screen's guard: the team-battle button stays locked until five levels have been
// opened over all maps (or team battle was opened otherwise), and the older choice between a
// normal and an infinite game.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"

class MainMenuController;

class ModeSelection : public iw::Behaviour {
 public:
  // Opened levels over all maps needed before team battle opens.
  static constexpr int kLevelsToOpenTeamBattle = 5;

  iw::Handle<iw::Button> multiplayerModeBtn;
  iw::Handle<iw::GameObject> lockImage;
  int Completed_Level = 0;
  int currentEnvironment = 0;

  void onEnable() override;

  void GoToMenu();
  void ShowLevelSelection();
  void ShowGunSelection();
  void WatchVideoToUnlockMultiplayerMode();
  void PlayBtnSound();

  static void reflect(iw::FieldList<ModeSelection>& f) {
    f.field("multiplayerModeBtn", &ModeSelection::multiplayerModeBtn, iw::kFieldRequired)
        .field("lockImage", &ModeSelection::lockImage, iw::kFieldRequired)
        .method("GoToMenu", &ModeSelection::GoToMenu)
        .method("ShowLevelSelection", &ModeSelection::ShowLevelSelection)
        .method("ShowGunSelection", &ModeSelection::ShowGunSelection)
        .method("WatchVideoToUnlockMultiplayerMode", &ModeSelection::WatchVideoToUnlockMultiplayerMode)
        .method("PlayBtnSound", &ModeSelection::PlayBtnSound);
  }

 private:
  // Hides this screen and shows the main menu's panel `panel`; nothing without a main menu.
  void switchTo(iw::Handle<iw::GameObject> MainMenuController::*panel);
};
