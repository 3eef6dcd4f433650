#pragma once
// The main menu scene's controller: it wires the main screen's buttons, opens and closes the menu
// panels, plays the menu music, keeps the background cameras off while the exit dialog covers them,
// stores the chosen game mode and finally loads the match scene behind the loading screen.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"

class MainMenuController : public iw::Behaviour {
 public:
  static thread_local iw::Handle<MainMenuController> instance;
  // True while the settings screen has switched the background cameras off.
  static thread_local bool CamsAreoff;

  std::vector<iw::Handle<iw::Camera>> otherCams;
  iw::Handle<iw::GameObject> MainMenuPanel, mainmenuTutorialPanel;
  iw::Handle<iw::GameObject> modeSelectionPanel, modeSelectionTutorial;
  iw::Handle<iw::GameObject> LevelSelectionPanel, ItemSelectionPanel, talentPanel, teamSelectionPanel;
  iw::Handle<iw::GameObject> ExitPanel, PrivacyPanel, RateUsPanel, MoreGamesPanel;
  iw::Handle<iw::GameObject> graphicsQualityPanel;
  iw::Handle<iw::Image> lowQualityImage, mediumQualityImage, highQualityImage;
  iw::Handle<iw::GameObject> dailyRewardPanel, RewardPanel, LoadingScreenObj;
  iw::Handle<iw::Button> StartBtn, settingsBtn, privacyBtn, rateUsBtn, moreGamesBtn, WatchVideoBtn, talentBtn;
  iw::Handle<iw::Button> privacyYesBtn, privacyNoBtn, rateYesBtn, rateNoBtn, moreGameYesBtn, moreGameNoBtn;
  iw::Handle<iw::Button> exitNoBtn, settingCloseBtn;
  // Empty: the privacy page of the application settings ("privacy.url").
  std::string privacyLink;
  std::string moreGamesLink;
  int sceneNumber = 0;  // build index of the match scene, set from the map when a match starts

  // The menu click, played by the registered controller; nothing without one.
  static void Click() {
    if (instance) instance->OnButtonClickSound();
  }

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;

  void OnButtonClickSound();
  void OnStartBtnClick();
  void ModeSelection(int index);
  void ShowItemSelectionPanel(bool val);
  void ShowLevelSelection(bool val);
  void GoToMenu();
  void GoToTeamSelection();
  void BackFromTeamSelection();
  void OnTalentsBtnClick();
  void OnSettingsBtnClick();
  void OnPrivacyBtnClick();
  void OnPrivacyYesClick(iw::GameObject* btn);
  // The privacy page the menu's links open: privacyLink, or the application settings' page.
  const std::string& privacyPage() const;
  void OnRateUsBtnClick();
  void OnRateYesClick();
  void OnMoreGamesBtnClick();
  void OnMoreGamesYesClick(iw::GameObject* btn);
  void OnAllNoButtonClick(iw::GameObject* obj);
  void OnExitBtnClick();
  void OnExitYes();
  void OpenStore();
  void OpenDailyRewardDialogue();
  void OnWatchVideoBtnClick();
  void AwardPanelFalse();
  void SetLowQuality();
  void SetMediumQuality();
  void SetHighQuality();
  void CheckForMusic();
  void ShowLoadingScreen();
  void LoadScene();

  static void reflect(iw::FieldList<MainMenuController>& f);

 private:
  void wireButtons();
  // Quality 1 to 3: the chosen picture white, the other two grey, the profile and the engine set.
  void setQuality(int level, iw::Handle<iw::Image>& chosen, const char* event);
};
