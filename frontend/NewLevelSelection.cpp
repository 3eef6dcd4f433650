/*
 * Runs the choice of map and level and stores both in the profile. The stored mode picks the first
 * panel, and story mode passes straight on to gun selection. SetCurrentEnvironment redraws the
 * screen for one map: it compares totalPlayedLevels, which only start fills, with the map's
 * threshold, locks the whole grid and then opens the earned levels. The next button stays hidden
 * until LevelClicked stores a level. Lists run in parallel, one index naming a button with its
 * label, glow and lock, or a map with its threshold, picture and texts.
 */
#include "frontend/NewLevelSelection.h"

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "frontend/MainMenuController.h"
#include "frontend/Panels.h"
#include "profile/GameConfiguration.h"

using frontend::entry;
using frontend::setShown;

thread_local bool NewLevelSelection::tryAnyLvlTrial = false;

namespace {
// The flag is static and outlives the screen objects, so a reset is registered to put it back to
// false; the constant exists to make that registration run during static initialisation.
const bool kReset = iw::registerClassStateReset([] { NewLevelSelection::tryAnyLvlTrial = false; });

void setText(const iw::Handle<iw::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

// Ties the per-map lists to the number of thresholds and the per-level lists to the number of
// buttons, since one index is used across each group. With 3 thresholds, 3 is the count passed for
// the map names and pictures.
void checkScene(const NewLevelSelection& s, iw::LoadContext& context) {
  std::size_t maps = s.levelsToPlayToUnlockNewEnvironment.size();
  context.requireCount("levelsToPlayToUnlockNewEnvironment", maps, 1, "one threshold per map");
  const char* perMap = "one entry per map of levelsToPlayToUnlockNewEnvironment";
  context.requireCount("envirnSelectedImage", s.envirnSelectedImage.size(), maps, perMap);
  context.requireCount("UnlockedImage", s.UnlockedImage.size(), maps, perMap);
  context.requireCount("EnvName", s.EnvName.size(), maps, perMap);
  context.requireCount("EnvDescription", s.EnvDescription.size(), maps, perMap);
  std::size_t levels = s.LevelButtons.size();
  const char* perLevel = "one entry per level button";
  context.requireCount("levelsText", s.levelsText.size(), levels, perLevel);
  context.requireCount("LevelGlows", s.LevelGlows.size(), levels, perLevel);
  context.requireCount("LockImages", s.LockImages.size(), levels, perLevel);
}
}  // namespace

void NewLevelSelection::reflect(iw::FieldList<NewLevelSelection>& f) {
  f.field("levelSelectionTutorialPanel", &NewLevelSelection::levelSelectionTutorialPanel)
      .field("multiplayerModePanel", &NewLevelSelection::multiplayerModePanel, iw::kFieldRequired)
      .field("singleModePanel", &NewLevelSelection::singleModePanel, iw::kFieldRequired)
      .field("unlockText", &NewLevelSelection::unlockText)
      .field("levelsToPlayToUnlockNewEnvironment", &NewLevelSelection::levelsToPlayToUnlockNewEnvironment)
      .field("levelsText", &NewLevelSelection::levelsText, iw::kFieldRequired)
      .field("envirnSelectedImage", &NewLevelSelection::envirnSelectedImage, iw::kFieldRequired)
      .field("LevelButtons", &NewLevelSelection::LevelButtons, iw::kFieldRequired)
      .field("LevelGlows", &NewLevelSelection::LevelGlows, iw::kFieldRequired)
      .field("LockImages", &NewLevelSelection::LockImages, iw::kFieldRequired)
      .field("UnlockedImage", &NewLevelSelection::UnlockedImage)
      .field("EnvName", &NewLevelSelection::EnvName)
      .field("EnvDescription", &NewLevelSelection::EnvDescription)
      .field("EnvironmentHeading", &NewLevelSelection::EnvironmentHeading)
      .field("EnvironmentDescription", &NewLevelSelection::EnvironmentDescription)
      .field("NextButton", &NewLevelSelection::NextButton, iw::kFieldRequired)
      .field("GunSelection", &NewLevelSelection::GunSelection, iw::kFieldRequired)
      .field("RewardPanel", &NewLevelSelection::RewardPanel)
      .check(&checkScene)
      .method("SetIntialValues", &NewLevelSelection::SetIntialValues)
      .method("SetCurrentEnvironment", &NewLevelSelection::SetCurrentEnvironment)
      .method("ActiveLevelPanel", &NewLevelSelection::ActiveLevelPanel)
      .method("LevelClicked", &NewLevelSelection::LevelClicked)
      .method("GoToGunSelection", &NewLevelSelection::GoToGunSelection)
      .method("BackToMapSelection", &NewLevelSelection::BackToMapSelection)
      .method("BackToModeSelection", &NewLevelSelection::BackToModeSelection)
      .method("GoToModeSelection", &NewLevelSelection::GoToModeSelection)
      .method("GoToMenu", &NewLevelSelection::GoToMenu)
      .method("SetLevelsText", &NewLevelSelection::SetLevelsText)
      .method("EnvironmentSelectedImage", &NewLevelSelection::EnvironmentSelectedImage)
      .method("DisableLevels", &NewLevelSelection::DisableLevels)
      .method("EnableLevels", &NewLevelSelection::EnableLevels)
      .method("SetCallAfterWatchVideo", &NewLevelSelection::SetCallAfterWatchVideo)
      .method("AwardPanelFalse", &NewLevelSelection::AwardPanelFalse)
      .method("OnWatchVideoBtnClickLevelUnlock", &NewLevelSelection::OnWatchVideoBtnClickLevelUnlock)
      .method("WatchVideoToUnlockMap", &NewLevelSelection::WatchVideoToUnlockMap)
      .method("WatchVideoToUnlockAnyLvl", &NewLevelSelection::WatchVideoToUnlockAnyLvl);
}

void NewLevelSelection::onEnable() {
  setShown(levelSelectionTutorialPanel, GameConfiguration::GetTutorialStatus() == 0);
  SetIntialValues();
}

void NewLevelSelection::start() {
  tryAnyLvlTrial = false;
  currentEnvironment = GameConfiguration::GetSelectedEnvironment();
  Completed_Level = GameConfiguration::GetCompleteLevel(currentEnvironment);
  // Adds to the member, which begins at 0, so the total is right as long as start runs once for an
  // object. The sum has to come before SetCurrentEnvironment below, which reads it.
  for (int map = 0; map < static_cast<int>(levelsToPlayToUnlockNewEnvironment.size()); ++map) {
    totalPlayedLevels += GameConfiguration::GetCompleteLevel(map);
  }
  // An empty threshold list gives null and leaves the text as it is. A total of 6 against a first
  // threshold of 10 reads "6 / 10".
  if (const int* first = entry(levelsToPlayToUnlockNewEnvironment, 0)) {
    setText(unlockText, std::to_string(totalPlayedLevels) + " / " + std::to_string(*first));
  }
  SetLevelsText(currentEnvironment);
  EnvironmentSelectedImage(currentEnvironment);
  // Runs the same steps as choosing the map by hand. It stops early for a stored map without a
  // threshold, while the labels and highlight above are still set for it.
  SetCurrentEnvironment(currentEnvironment);
}

// Keeps the mode in modeNumber, which ActiveLevelPanel reads later. A mode other than the three
// tested here leaves the panels as they stand.
void NewLevelSelection::SetIntialValues() {
  modeNumber = GameConfiguration::GetSelectedMode();
  if (GameConfiguration::IsMode(modeNumber, GameMode::Story)) {
    setShown(GunSelection, true);
    gameObject().setActive(false);
  } else if (GameConfiguration::IsMode(modeNumber, GameMode::Waves) ||
             GameConfiguration::IsMode(modeNumber, GameMode::TeamBattle)) {
    setShown(singleModePanel, false);
    setShown(multiplayerModePanel, true);
    setShown(NextButton, false);
  }
}

bool NewLevelSelection::isMap(int num) const {
  if (entry(levelsToPlayToUnlockNewEnvironment, num)) return true;
  iw::logError("NewLevelSelection: map " + std::to_string(num) + " has no entry in levelsToPlayToUnlockNewEnvironment");
  return false;
}

void NewLevelSelection::SetCurrentEnvironment(int num) {
  MainMenuController::Click();
  // Refused before anything is stored, so a number without a threshold leaves the profile, the
  // grid and the headings untouched.
  if (!isMap(num)) return;
  GameConfiguration::SetSelectedEnvironment(num);
  currentEnvironment = GameConfiguration::GetSelectedEnvironment();
  SetLevelsText(num);
  // A level clicked on the map shown before no longer counts, so the way on closes until a level
  // is clicked again.
  setShown(NextButton, false);

  if (num != 0) iw::logInfo(std::to_string(num));
  // The unchecked index is in range because isMap passed. Meeting the threshold is enough: with a
  // threshold of 10, a total of 10 opens the map and 9 does not. A map already marked as unlocked
  // is not opened a second time.
  bool reached = totalPlayedLevels >= levelsToPlayToUnlockNewEnvironment[static_cast<std::size_t>(num)];
  if (reached && GameConfiguration::GetUnlockedEnvironment(num) == 0) GameConfiguration::OpenEnvironment(num);

  // Locking comes first because unlockLevels only ever opens buttons; without it, levels opened
  // for the previous map would stay playable. A map below its threshold keeps the whole grid
  // locked.
  DisableLevels();
  int count = GameConfiguration::GetCompleteLevel(num);
  // Locked buttons get the map's picture too; a button without an image component is skipped.
  if (const iw::Sprite* picture = entry(UnlockedImage, currentEnvironment)) {
    for (const auto& button : LevelButtons) {
      if (auto* image = button ? button->gameObject().getComponent<iw::Image>() : nullptr) image->sprite = *picture;
    }
  }
  if (reached) unlockLevels(count, true);

  for (const auto& glow : LevelGlows) setShown(glow, false);
  EnvironmentSelectedImage(num);
  if (const std::string* name = entry(EnvName, num)) setText(EnvironmentHeading, *name);
  if (const std::string* description = entry(EnvDescription, num)) setText(EnvironmentDescription, *description);
}

// A count above the number of buttons stops at the last one, and a count of 0 opens none. With a
// count of 3, buttons 0, 1 and 2 open. The lock image goes even where the button handle is absent.
void NewLevelSelection::unlockLevels(int count, bool hideOverlays) {
  for (int i = 0; i < count && i < static_cast<int>(LevelButtons.size()); ++i) {
    if (const auto* lock = entry(LockImages, i)) setShown(*lock, false);
    const iw::Handle<iw::Button>& button = LevelButtons[static_cast<std::size_t>(i)];
    if (!button) continue;
    iw::Transform& t = button->transform();
    // Children count from 0, so a button needs at least four of them before the overlay is
    // touched.
    if (hideOverlays && t.childCount() > kOverlayChild) t.child(kOverlayChild).gameObject().setActive(false);
    button->interactable = true;
  }
}

// Leaves the map panel by mode: team battle skips the level grid and goes to gun selection, while
// waves goes on to the grid.
void NewLevelSelection::ActiveLevelPanel() {
  if (GameConfiguration::IsMode(modeNumber, GameMode::TeamBattle)) {
    setShown(multiplayerModePanel, false);
    setShown(GunSelection, true);
    gameObject().setActive(false);
  } else if (GameConfiguration::IsMode(modeNumber, GameMode::Waves)) {
    setShown(multiplayerModePanel, false);
    setShown(singleModePanel, true);
  }
}

void NewLevelSelection::LevelClicked(int Num) {
  for (int i = 0; i < static_cast<int>(LevelGlows.size()); ++i) {
    setShown(LevelGlows[static_cast<std::size_t>(i)], i == Num);
  }
  GameConfiguration::SetSelectedLevel(Num);
  // Storing the map again keeps the saved pair matched to the map this screen holds, even if
  // SetCallAfterWatchVideo has stored another one meanwhile.
  GameConfiguration::SetSelectedEnvironment(currentEnvironment);
  setShown(NextButton, true);
  MainMenuController::Click();
}

void NewLevelSelection::GoToGunSelection() {
  setShown(GunSelection, true);
  MainMenuController::Click();
}

void NewLevelSelection::BackToMapSelection() {
  setShown(multiplayerModePanel, true);
  setShown(singleModePanel, false);
}

// This screen hides only when there is a menu to take its place, so the player is not left without
// a panel. The click is given either way.
void NewLevelSelection::hideAndShowMenuPanel(iw::Handle<iw::GameObject> MainMenuController::*panel, bool click) {
  if (auto menu = MainMenuController::instance) {
    setShown((*menu).*panel, true);
    gameObject().setActive(false);
  }
  if (click) MainMenuController::Click();
}

void NewLevelSelection::BackToModeSelection() { hideAndShowMenuPanel(&MainMenuController::modeSelectionPanel, false); }
void NewLevelSelection::GoToModeSelection() { hideAndShowMenuPanel(&MainMenuController::modeSelectionPanel, true); }
void NewLevelSelection::GoToMenu() { hideAndShowMenuPanel(&MainMenuController::MainMenuPanel, true); }

// Both numbers are shown from 1 though the indices start at 0: the fourth level of map 2 reads
// "3-4".
void NewLevelSelection::SetLevelsText(int num) {
  for (int i = 0; i < static_cast<int>(levelsText.size()); ++i) {
    setText(levelsText[static_cast<std::size_t>(i)], std::to_string(num + 1) + "-" + std::to_string(i + 1));
  }
}

// Visits the whole list, so the previous highlight goes in the same pass that shows the new one.
void NewLevelSelection::EnvironmentSelectedImage(int index) {
  for (int i = 0; i < static_cast<int>(envirnSelectedImage.size()); ++i) {
    setShown(envirnSelectedImage[static_cast<std::size_t>(i)], i == index);
  }
}

void NewLevelSelection::DisableLevels() {
  for (std::size_t i = 0; i < LevelButtons.size(); ++i) {
    if (const auto* lock = entry(LockImages, static_cast<int>(i))) setShown(*lock, true);
    const iw::Handle<iw::Button>& button = LevelButtons[i];
    if (!button) continue;
    button->interactable = false;
    iw::Transform& t = button->transform();
    if (t.childCount() > kOverlayChild) t.child(kOverlayChild).gameObject().setActive(false);
  }
}

// Opens the grid whatever the profile's count says, and leaves the overlays as they are.
void NewLevelSelection::EnableLevels() { unlockLevels(static_cast<int>(LevelButtons.size()), false); }

void NewLevelSelection::SetCallAfterWatchVideo(int index) {
  GameConfiguration::OpenEnvironment(index);
  GameConfiguration::SetSelectedEnvironment(index);
  unlockLevels(GameConfiguration::GetCompleteLevel(index), false);
}

void NewLevelSelection::AwardPanelFalse() { setShown(RewardPanel, false); }
