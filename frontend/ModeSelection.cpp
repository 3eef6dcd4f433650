/*
 * Decides on each enable whether team battle can be chosen, and moves from the mode screen to
 * other panels of the main menu. The infinite-run flag is stored before the switch, so the next
 * panel finds it already set.
 */
#include "frontend/ModeSelection.h"

#include "frontend/MainMenuController.h"
#include "frontend/Panels.h"
#include "profile/GameConfiguration.h"
#include "startup/GameScenes.h"

void ModeSelection::onEnable() {
  currentEnvironment = GameConfiguration::GetSelectedEnvironment();
  Completed_Level = GameConfiguration::GetCompleteLevel(currentEnvironment);
  // Sums the opened levels of each map, so 2 on one map and 3 on another reach the threshold of 5;
  // a stored multiplayer mode of 1 opens the button whatever the sum.
  int opened = 0;
  for (int map = 0; map < GameScenes::kMapCount; ++map) opened += GameConfiguration::GetCompleteLevel(map);
  bool open = opened >= kLevelsToOpenTeamBattle || GameConfiguration::GetMutiplayerMode() == 1;
  multiplayerModeBtn->interactable = open;
  lockImage->setActive(!open);
}

void ModeSelection::switchTo(iw::Handle<iw::GameObject> MainMenuController::*panel) {
  gameObject().setActive(false);
  if (auto menu = MainMenuController::instance) frontend::setShown((*menu).*panel, true);
}

void ModeSelection::GoToMenu() {
  switchTo(&MainMenuController::MainMenuPanel);
  MainMenuController::Click();
}

void ModeSelection::ShowLevelSelection() {
  GameConfiguration::SetInfiniteRun(false);
  switchTo(&MainMenuController::LevelSelectionPanel);
}

void ModeSelection::ShowGunSelection() {
  GameConfiguration::SetInfiniteRun(true);
  switchTo(&MainMenuController::ItemSelectionPanel);
}

void ModeSelection::WatchVideoToUnlockMultiplayerMode() { MainMenuController::Click(); }

void ModeSelection::PlayBtnSound() { MainMenuController::Click(); }
