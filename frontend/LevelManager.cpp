/*
 * Fills the level grid from the stored count of completed levels, and stores the level the player
 * picks. Initialize runs from start: it reads the count, gives every button its open or locked
 * picture and its number, then marks and stores the highest open level as the default choice.
 * LevelClicked later checks a pick against the same currLevelsCompleted, so Initialize has to run
 * first. Level numbers count from 1 and button indexes from 0. Panel changes and the click sound
 * go through the registered MainMenuController.
 */
#include "frontend/LevelManager.h"

#include <string>

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frontend/MainMenuController.h"
#include "frontend/Panels.h"
#include "profile/GameConfiguration.h"

thread_local iw::Handle<LevelManager> LevelManager::instance;

namespace {
// The constant exists only so that the registration runs during static initialisation; the reset
// empties the handle so that it does not outlast the class state it belongs to.
const bool kReset = iw::registerClassStateReset([] { LevelManager::instance = {}; });

// Gives null for an empty handle or too few children: with one child, index 1 fails because 1 <=
// 1. Callers then skip that button.
iw::GameObject* childOf(const iw::Handle<iw::GameObject>& button, std::size_t index) {
  if (!button || button->transform().childCount() <= index) return nullptr;
  return &button->transform().child(index).gameObject();
}
void storeSelectedLevel(int level) {
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::SelectedLevelKey, level);
}
}  // namespace

void LevelManager::awake() {
  instance = iw::Handle<LevelManager>(this);
  iw::callOnClick(backBtn, *this, &LevelManager::OnBackBtnCLick);
  iw::callOnClick(selectBtn, *this, &LevelManager::OnSelectBtnCLick);
  iw::callOnClick(unlockLevelBtn, *this, &LevelManager::UnlockNextLevel);
}

void LevelManager::markOnly(int index) {
  for (int i = 0; i < static_cast<int>(Levels.size()); ++i) {
    if (iw::GameObject* marker = childOf(Levels[static_cast<std::size_t>(i)], kMarkerChild)) {
      marker->setActive(i == index);
    }
  }
}

// The index is not range-checked here, so callers must keep it within Levels; an empty button or
// one with no Image is skipped.
void LevelManager::setPicture(int index, const iw::Sprite& picture) {
  const iw::Handle<iw::GameObject>& button = Levels[static_cast<std::size_t>(index)];
  if (auto* image = button ? button->getComponent<iw::Image>() : nullptr) image->sprite = picture;
}

void LevelManager::Initialize() {
  currLevelsCompleted = GameConfiguration::GetIntegerKeyValue(GameConfiguration::CompletedLevelsKey, 0);
  iw::logInfo("thse are completed levels sor far : " + std::to_string(currLevelsCompleted));
  storeSelectedLevel(currLevelsCompleted);
  if (CashTxt) CashTxt->text = std::to_string(GameConfiguration::GetTotalCash());
  for (int i = 0; i < static_cast<int>(Levels.size()); ++i) setPicture(i, LockedImage);
  // No button has index -1, so this hides every marker.
  markOnly(-1);

  // With nothing completed the count is raised to 1 so that level 1 is open. Only the member
  // changes, not the stored count, and LevelClicked(1) relies on it.
  if (currLevelsCompleted == 0) currLevelsCompleted = 1;
  for (int a = 1; a <= static_cast<int>(Levels.size()); ++a) {
    // With a count of 3, buttons 1 to 3 have indexes 0 to 2 and open; button 4 has index 3, which
    // is not below 3, and stays locked.
    setPicture(a - 1, a - 1 < currLevelsCompleted ? UnlockedImage : LockedImage);
    iw::GameObject* caption = childOf(Levels[static_cast<std::size_t>(a - 1)], kCaptionChild);
    if (auto* text = caption ? caption->getComponent<iw::Text>() : nullptr) text->text = std::to_string(a);
  }
  markOnly(currLevelsCompleted - 1);
  // Replaces the raw count stored above, so a new profile ends with level 1 selected instead of 0.
  storeSelectedLevel(currLevelsCompleted);
}

// Takes a level number from 1. A locked level leaves the choice and marker alone but still clicks.
void LevelManager::LevelClicked(int val) {
  if (currLevelsCompleted >= val) {
    storeSelectedLevel(val);
    markOnly(val - 1);
  }
  MainMenuController::Click();
}

void LevelManager::OnSelectBtnCLick() {
  MainMenuController::Click();
  if (auto menu = MainMenuController::instance) menu->ShowItemSelectionPanel(true);
}

void LevelManager::OnBackBtnCLick() {
  MainMenuController::Click();
  if (auto menu = MainMenuController::instance) frontend::setShown(menu->LevelSelectionPanel, false);
}

void LevelManager::UnlockNextLevel() { MainMenuController::Click(); }
