/*
 * Shows the progress of each map and lets the player choose one. Enabling the screen selects map
 * 0, closes the map buttons, reopens those that have reached their threshold up to the stored map,
 * and fills the bars. SetCurrentEnvironment stores a choice and moves the glow and the animation
 * to it. The lists run in parallel by map number and may differ in length.
 */
#include "frontend/LevelSelection.h"

#include <algorithm>
#include <string>

#include "engine/world/Animator.h"
#include "frontend/MainMenuController.h"
#include "frontend/Panels.h"
#include "profile/GameConfiguration.h"

using frontend::entry;
using frontend::setShown;

namespace {
// The key of the furthest map a map's progress screen has reached.
std::string levelNumKey(int map) { return std::to_string(map) + GameConfiguration::LevelNumKey; }
}  // namespace

void LevelSelection::onEnable() {
  SetCurrentEnvironment(0);
  // The loop below only ever opens buttons, so they must all be closed first.
  for (const auto& button : EnvironmentButtons) {
    if (button) button->interactable = false;
  }
  int selected = GameConfiguration::GetSelectedEnvironment();
  for (int a = 0; a <= selected; ++a) {
    totalPlayedLevels = GameConfiguration::GetCompleteLevel(a);
    const int* needed = entry(LevelsToUnlockEnvironment, a);
    const iw::Handle<iw::Button>* button = entry(EnvironmentButtons, a);
    // Reaching the threshold is enough: a map that needs 5 opened levels opens its button at 5,
    // not at 4. The pointers are tested first because a list may have no entry for the map, then
    // the handle because the entry may be empty.
    if (needed && button && *button && totalPlayedLevels >= *needed) (*button)->interactable = true;
  }
  for (int i = 0; i < static_cast<int>(ProgressBars.size()); ++i) {
    const iw::Handle<iw::Image>& bar = ProgressBars[static_cast<std::size_t>(i)];
    float opened = static_cast<float>(GameConfiguration::GetCompleteLevel(i));
    // Both counts are floats, so half of the levels fills half of the bar; whole-number division
    // would give 0 until the last level. The clamp keeps the fill within the bar.
    if (bar) bar->fillAmount = std::clamp(opened / static_cast<float>(GameConfiguration::levelCount), 0.0f, 1.0f);
  }
}

void LevelSelection::SetCurrentEnvironment(int num) {
  MainMenuController::Click();
  GameConfiguration::SetSelectedEnvironment(num);
  for (int i = 0; i < static_cast<int>(EnvironmentGlows.size()); ++i) {
    setShown(EnvironmentGlows[static_cast<std::size_t>(i)], i == num);
  }
  // Only the chosen map's progress object keeps its animation running; objects without an Animator
  // are skipped.
  for (int i = 0; i < static_cast<int>(LevelProgressBtns.size()); ++i) {
    const iw::Handle<iw::GameObject>& progress = LevelProgressBtns[static_cast<std::size_t>(i)];
    if (auto* animation = progress ? progress->getComponent<iw::Animator>() : nullptr) animation->setEnabled(i == num);
  }
  // The stored number only rises: with 2 stored, choosing map 1 leaves it at 2 and choosing map 3
  // writes 3. A missing key counts as 0.
  if (GameConfiguration::GetIntegerKeyValue(levelNumKey(currentEnvironment), 0) < num) {
    GameConfiguration::SetIntegerKeyValue(levelNumKey(currentEnvironment), num);
  }
  setShown(NextBtn, true);
}
