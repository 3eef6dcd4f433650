#pragma once
// The map and level screen of waves matches and team battles. A map opens once enough levels have
// been opened over all maps; its level grid shows the map's opened levels, the rest locked; the
// chosen map and level go to the profile for the match.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"

class MainMenuController;

class NewLevelSelection : public iw::Behaviour {
 public:
  // Level buttons carry an overlay as this child, hidden whenever a button is locked or unlocked.
  static constexpr std::size_t kOverlayChild = 3;

  // Read by the match's panel; false whenever a map screen starts.
  static thread_local bool tryAnyLvlTrial;

  iw::Handle<iw::GameObject> levelSelectionTutorialPanel;
  iw::Handle<iw::GameObject> multiplayerModePanel;
  iw::Handle<iw::GameObject> singleModePanel;
  iw::Handle<iw::Text> unlockText;
  // Per map: the opened levels, summed over all maps, needed before the map opens.
  std::vector<int> levelsToPlayToUnlockNewEnvironment;
  std::vector<iw::Handle<iw::Text>> levelsText;
  std::vector<iw::Handle<iw::GameObject>> envirnSelectedImage;
  std::vector<iw::Handle<iw::Button>> LevelButtons;
  std::vector<iw::Handle<iw::GameObject>> LevelGlows;
  std::vector<iw::Handle<iw::GameObject>> LockImages;
  std::vector<iw::Sprite> UnlockedImage;  // per map
  std::vector<std::string> EnvName, EnvDescription;
  iw::Handle<iw::Text> EnvironmentHeading, EnvironmentDescription;
  iw::Handle<iw::GameObject> NextButton;
  iw::Handle<iw::GameObject> GunSelection;
  iw::Handle<iw::GameObject> RewardPanel;
  int Completed_Level = 0;
  int currentEnvironment = 0;
  int totalPlayedLevels = 0;
  int modeNumber = 0;

  void onEnable() override;
  void start() override;

  void SetIntialValues();
  void SetCurrentEnvironment(int num);
  void ActiveLevelPanel();
  void LevelClicked(int Num);
  void GoToGunSelection();
  void BackToMapSelection();
  void BackToModeSelection();
  void GoToModeSelection();
  void GoToMenu();
  void SetLevelsText(int num);
  void EnvironmentSelectedImage(int index);
  void DisableLevels();
  void EnableLevels();
  void SetCallAfterWatchVideo(int index);
  void AwardPanelFalse();
  // Offered rewards for watching a video are not given.
  void OnWatchVideoBtnClickLevelUnlock() {}
  void WatchVideoToUnlockMap() {}
  void WatchVideoToUnlockAnyLvl() {}

  static void reflect(iw::FieldList<NewLevelSelection>& f);

 private:
  bool isMap(int num) const;
  // Unlocks level buttons 0 to count - 1.
  void unlockLevels(int count, bool hideOverlays);
  void hideAndShowMenuPanel(iw::Handle<iw::GameObject> MainMenuController::*panel, bool click);
};
