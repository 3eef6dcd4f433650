/*
 * Runs the main menu scene from its first screen to the loading of a match. awake registers the
 * controller, wires the buttons and picks the opening panel; from then on button handlers show and
 * hide panels and report some choices to analytics. The chosen mode and map travel through
 * GameConfiguration, not through arguments: ModeSelection stores the mode, and LoadScene reads
 * both back to pick the scene. The background cameras are handled by state, as update turns them
 * on each frame unless the exit dialog or CamsAreoff holds them off.
 */
#include "frontend/MainMenuController.h"

#include "analytics/OrbelAnalyticsManager.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/Application.h"
#include "frontend/CashBundlesScreen.h"
#include "frontend/ItemSelectionManager.h"
#include "frontend/Panels.h"
#include "frontend/SettingsPanel.h"
#include "frontend/StorePage.h"
#include "hud/TopBarGameplay.h"
#include "kit/EntranceAnimation.h"
#include "kit/TouchControls.h"
#include "match/MatchScreens.h"
#include "profile/GameConfiguration.h"
#include "startup/GameScenes.h"
#include "startup/OrbelSoundManager.h"
#include "startup/QualitySettingsAdjusterScript.h"

using frontend::setShown;

thread_local iw::Handle<MainMenuController> MainMenuController::instance;
thread_local bool MainMenuController::CamsAreoff = false;

namespace {
// Both statics go back to their starting values together, so a leftover CamsAreoff cannot keep the
// cameras of a later menu off.
const bool kReset = iw::registerClassStateReset([] {
  MainMenuController::instance = {};
  MainMenuController::CamsAreoff = false;
});

constexpr iw::Color kChosen{1.0f, 1.0f, 1.0f, 1.0f};
constexpr iw::Color kNotChosen{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kMenuMusicVolume = 0.7f;
// Being game time, the delay depends on the time scale, which awake sets to 1; at a scale of 0 it
// would not run out.
constexpr double kLoadingScreenSeconds = 2.0;  // of game time

// Buttons that the scene leaves unset are skipped, so a menu without one of them still works.
void onClick(const iw::Handle<iw::Button>& button, std::function<void()> handler) {
  if (button) button->onClick.addListener(std::move(handler));
}
// A dialog button closes the dialog it sits in, so its handler is given the button's own object.
void onClickWithSelf(const iw::Handle<iw::Button>& button, std::function<void(iw::GameObject*)> handler) {
  if (!button) return;
  // The handler keeps a handle and turns it into a pointer only at the click, so no raw pointer is
  // stored between wiring and use.
  iw::Handle<iw::GameObject> self(&button->gameObject());
  button->onClick.addListener([self, handler = std::move(handler)] { handler(self.get()); });
}
// Does nothing when no dialog is found for the button.
void hideDialogOf(iw::GameObject* button) {
  if (iw::GameObject* dialog = frontend::dialogOf(button)) dialog->setActive(false);
}
}  // namespace

// Registers the fields and methods under their names as text, so renaming a member here means
// changing whatever refers to it by name. Four panels are marked required; other handles may be
// unset. Methods that wireButtons does not connect, such as ModeSelection, OnExitBtnClick and the
// quality setters, are reachable from outside code by these names.
void MainMenuController::reflect(iw::FieldList<MainMenuController>& f) {
  f.field("otherCams", &MainMenuController::otherCams)
      .field("MainMenuPanel", &MainMenuController::MainMenuPanel, iw::kFieldRequired)
      .field("mainmenuTutorialPanel", &MainMenuController::mainmenuTutorialPanel)
      .field("modeSelectionPanel", &MainMenuController::modeSelectionPanel, iw::kFieldRequired)
      .field("modeSelectionTutorial", &MainMenuController::modeSelectionTutorial)
      .field("LevelSelectionPanel", &MainMenuController::LevelSelectionPanel, iw::kFieldRequired)
      .field("ItemSelectionPanel", &MainMenuController::ItemSelectionPanel, iw::kFieldRequired)
      .field("talentPanel", &MainMenuController::talentPanel)
      .field("teamSelectionPanel", &MainMenuController::teamSelectionPanel)
      .field("ExitPanel", &MainMenuController::ExitPanel)
      .field("PrivacyPanel", &MainMenuController::PrivacyPanel)
      .field("RateUsPanel", &MainMenuController::RateUsPanel)
      .field("MoreGamesPanel", &MainMenuController::MoreGamesPanel)
      .field("graphicsQualityPanel", &MainMenuController::graphicsQualityPanel)
      .field("lowQualityImage", &MainMenuController::lowQualityImage)
      .field("mediumQualityImage", &MainMenuController::mediumQualityImage)
      .field("highQualityImage", &MainMenuController::highQualityImage)
      .field("dailyRewardPanel", &MainMenuController::dailyRewardPanel)
      .field("RewardPanel", &MainMenuController::RewardPanel)
      .field("LoadingScreenObj", &MainMenuController::LoadingScreenObj)
      .field("StartBtn", &MainMenuController::StartBtn)
      .field("settingsBtn", &MainMenuController::settingsBtn)
      .field("privacyBtn", &MainMenuController::privacyBtn)
      .field("rateUsBtn", &MainMenuController::rateUsBtn)
      .field("moreGamesBtn", &MainMenuController::moreGamesBtn)
      .field("WatchVideoBtn", &MainMenuController::WatchVideoBtn)
      .field("talentBtn", &MainMenuController::talentBtn)
      .field("privacyYesBtn", &MainMenuController::privacyYesBtn)
      .field("privacyNoBtn", &MainMenuController::privacyNoBtn)
      .field("rateYesBtn", &MainMenuController::rateYesBtn)
      .field("rateNoBtn", &MainMenuController::rateNoBtn)
      .field("moreGameYesBtn", &MainMenuController::moreGameYesBtn)
      .field("moreGameNoBtn", &MainMenuController::moreGameNoBtn)
      .field("exitNoBtn", &MainMenuController::exitNoBtn)
      .field("settingCloseBtn", &MainMenuController::settingCloseBtn)
      .field("privacyLink", &MainMenuController::privacyLink)
      .field("moreGamesLink", &MainMenuController::moreGamesLink)
      .field("sceneNumber", &MainMenuController::sceneNumber)
      .method("OnButtonClickSound", &MainMenuController::OnButtonClickSound)
      .method("OnStartBtnClick", &MainMenuController::OnStartBtnClick)
      .method("ModeSelection", &MainMenuController::ModeSelection)
      .method("ShowItemSelectionPanel", &MainMenuController::ShowItemSelectionPanel)
      .method("ShowLevelSelection", &MainMenuController::ShowLevelSelection)
      .method("GoToMenu", &MainMenuController::GoToMenu)
      .method("GoToTeamSelection", &MainMenuController::GoToTeamSelection)
      .method("BackFromTeamSelection", &MainMenuController::BackFromTeamSelection)
      .method("OnTalentsBtnClick", &MainMenuController::OnTalentsBtnClick)
      .method("OnSettingsBtnClick", &MainMenuController::OnSettingsBtnClick)
      .method("OnPrivacyBtnClick", &MainMenuController::OnPrivacyBtnClick)
      .method("OnPrivacyYesClick", &MainMenuController::OnPrivacyYesClick)
      .method("OnRateUsBtnClick", &MainMenuController::OnRateUsBtnClick)
      .method("OnRateYesClick", &MainMenuController::OnRateYesClick)
      .method("OnMoreGamesBtnClick", &MainMenuController::OnMoreGamesBtnClick)
      .method("OnMoreGamesYesClick", &MainMenuController::OnMoreGamesYesClick)
      .method("OnAllNoButtonClick", &MainMenuController::OnAllNoButtonClick)
      .method("OnExitBtnClick", &MainMenuController::OnExitBtnClick)
      .method("OnExitYes", &MainMenuController::OnExitYes)
      .method("OpenStore", &MainMenuController::OpenStore)
      .method("OpenDailyRewardDialogue", &MainMenuController::OpenDailyRewardDialogue)
      .method("OnWatchVideoBtnClick", &MainMenuController::OnWatchVideoBtnClick)
      .method("AwardPanelFalse", &MainMenuController::AwardPanelFalse)
      .method("SetLowQuality", &MainMenuController::SetLowQuality)
      .method("SetMediumQuality", &MainMenuController::SetMediumQuality)
      .method("SetHighQuality", &MainMenuController::SetHighQuality)
      .method("CheckForMusic", &MainMenuController::CheckForMusic)
      .method("ShowLoadingScreen", &MainMenuController::ShowLoadingScreen)
      .method("LoadScene", &MainMenuController::LoadScene);
}

// Puts shared engine state back to what a menu needs before opening a panel, since cursor, time
// scale and music belong to the engine or to shared objects and not to this scene.
void MainMenuController::awake() {
  iw::logInfo("Auto Fire : " + std::to_string(GameConfiguration::GetAutoFire()));
  auto& touch = iw::kit::TouchControls::of(engine());
  touch.cursorLocked = false;
  touch.cursorVisible = true;
  // Restores normal speed, which the delay in ShowLoadingScreen counts on.
  engine().setTimeScale(1.0f);
  // Until this handle is set, the static Click does nothing, so other menu screens stay silent.
  instance = iw::Handle<MainMenuController>(this);
  auto topBar = TopBarGameplay::Instance();
  if (topBar) {
    topBar->ShowTopBar();
    topBar->ShowExitBtn();
  }
  wireButtons();
  if (topBar) topBar->RefreshTotalCoinsTxt();
  // MatchScreens decides whether the menu opens on the level screen or on the main panel; the shop
  // is closed either way.
  if (MatchScreens::menuOpensOnLevelSelection()) {
    setShown(LevelSelectionPanel, true);
    setShown(ItemSelectionPanel, false);
  } else {
    setShown(ItemSelectionPanel, false);
    setShown(MainMenuPanel, true);
  }
  if (auto sound = OrbelSoundManager::Instance()) {
    sound->PlayBGMusic("Main Menu Music");
    // The volume is set on the shared music source after the track has been started, and only if
    // that source exists.
    if (sound->_audioSourceMusic) sound->_audioSourceMusic->volume = kMenuMusicVolume;
  }
}

// Adds listeners without removing earlier ones, so it must run once per controller; a second call
// would make each click act twice.
void MainMenuController::wireButtons() {
  onClick(StartBtn, [this] { OnStartBtnClick(); });
  onClick(settingsBtn, [this] { OnSettingsBtnClick(); });
  onClick(privacyBtn, [this] { OnPrivacyBtnClick(); });
  onClick(moreGamesBtn, [this] { OnMoreGamesBtnClick(); });
  onClick(rateUsBtn, [this] { OnRateUsBtnClick(); });
  onClick(WatchVideoBtn, [this] { OnWatchVideoBtnClick(); });
  // Goes over the addresses of the members to avoid copying handles. The five refusing or closing
  // buttons can share one handler because each passes its own object, from which the dialog to
  // hide is found.
  for (const auto* no : {&privacyNoBtn, &rateNoBtn, &moreGameNoBtn, &settingCloseBtn, &exitNoBtn}) {
    onClickWithSelf(*no, [this](iw::GameObject* self) { OnAllNoButtonClick(self); });
  }
  onClickWithSelf(privacyYesBtn, [this](iw::GameObject* self) { OnPrivacyYesClick(self); });
  onClick(rateYesBtn, [this] { OnRateYesClick(); });
  onClickWithSelf(moreGameYesBtn, [this](iw::GameObject* self) { OnMoreGamesYesClick(self); });
  onClick(talentBtn, [this] { OnTalentsBtnClick(); });
}

// The splash flag is cleared only once the tutorial status is 1; before that it stays set.
void MainMenuController::start() {
  if (GameConfiguration::isFromSplash && GameConfiguration::GetTutorialStatus() == 1) {
    GameConfiguration::isFromSplash = false;
  }
}

// Tutorial status 0 means a first play: the hint is shown and the main panel's entrance animation
// is switched off. Any other status does the reverse.
void MainMenuController::onEnable() {
  bool firstPlay = GameConfiguration::GetTutorialStatus() == 0;
  setShown(mainmenuTutorialPanel, firstPlay);
  if (auto* entrance = MainMenuPanel ? MainMenuPanel->getComponent<iw::kit::EntranceAnimation>() : nullptr) {
    entrance->setEnabled(!firstPlay);
  }
}

void MainMenuController::update() {
  // Because this is checked every frame, closing the exit dialog needs no code to bring the
  // cameras back. Code that wants them off for longer must set CamsAreoff, or the next update
  // turns them on again. activeInHierarchy also counts the dialog as closed when a parent of it is
  // hidden.
  if (!(ExitPanel && ExitPanel->activeInHierarchy()) && !CamsAreoff) {
    for (const auto& cam : otherCams) {
      if (cam) cam->setEnabled(true);
    }
  }
  // Away from a phone the pointer must stay free for the menus.
  iw::kit::TouchControls::of(engine()).cursorLocked = false;
}

void MainMenuController::OnButtonClickSound() { OrbelSoundManager::Click(); }

void MainMenuController::OnStartBtnClick() {
  OnButtonClickSound();
  setShown(modeSelectionTutorial, GameConfiguration::GetTutorialStatus() == 0);
  setShown(modeSelectionPanel, true);
  OrbelAnalyticsManager::Log(OrbelAnalyticsEvent::PlayBtn);
}

// Story mode goes straight to the weapon shop; the other modes go to level selection first.
void MainMenuController::ModeSelection(int index) {
  if (GameConfiguration::IsMode(index, GameMode::Story)) {
    GameConfiguration::SetSelectedMode(GameMode::Story);
    setShown(modeSelectionPanel, false);
    ShowItemSelectionPanel(true);
  } else {
    // An index that is neither story nor waves ends up as a team battle, so one mode is stored
    // whatever the index.
    GameConfiguration::SetSelectedMode(GameConfiguration::IsMode(index, GameMode::Waves) ? GameMode::Waves
                                                                                         : GameMode::TeamBattle);
    setShown(modeSelectionPanel, false);
    setShown(LevelSelectionPanel, true);
  }
  setShown(LoadingScreenObj, true);
}

// The shop's model camera is switched together with the panel, so it does not render while the
// shop is hidden. It is reached through the shop's static handle, which may still be empty.
void MainMenuController::ShowItemSelectionPanel(bool val) {
  if (auto shop = ItemSelectionManager::instance) setShown(shop->itemViewCamera, val);
  setShown(ItemSelectionPanel, val);
  OrbelAnalyticsManager::Log(OrbelAnalyticsEvent::WeaponSelect);
}

void MainMenuController::ShowLevelSelection(bool val) { setShown(LevelSelectionPanel, val); }

void MainMenuController::GoToMenu() {
  setShown(MainMenuPanel, true);
  setShown(modeSelectionPanel, false);
  OnButtonClickSound();
}

void MainMenuController::GoToTeamSelection() {
  setShown(teamSelectionPanel, true);
  OnButtonClickSound();
}

void MainMenuController::BackFromTeamSelection() {
  setShown(teamSelectionPanel, false);
  OnButtonClickSound();
}

void MainMenuController::OnTalentsBtnClick() {
  OnButtonClickSound();
  setShown(talentPanel, true);
}

void MainMenuController::OnSettingsBtnClick() {
  OnButtonClickSound();
  SettingsPanel::Open();
  OrbelAnalyticsManager::Log(OrbelAnalyticsEvent::SettingsBtn);
}

void MainMenuController::OnPrivacyBtnClick() {
  OnButtonClickSound();
  setShown(PrivacyPanel, true);
}

// Takes the clicked button so that the dialog around it can be closed once the page has been
// requested.
void MainMenuController::OnPrivacyYesClick(iw::GameObject* btn) {
  OnButtonClickSound();
  engine().application().openURL(privacyPage());
  hideDialogOf(btn);
}

// A link set on the controller wins; the application settings are read only when it is empty.
const std::string& MainMenuController::privacyPage() const {
  return privacyLink.empty() ? engine().settings().getString("privacy.url") : privacyLink;
}

void MainMenuController::OnRateUsBtnClick() {
  OnButtonClickSound();
  setShown(RateUsPanel, true);
}

void MainMenuController::OnRateYesClick() {
  OnButtonClickSound();
  StorePage::open(engine());
  OrbelAnalyticsManager::Log(OrbelAnalyticsEvent::RateUsYes);
}

void MainMenuController::OnMoreGamesBtnClick() {
  OnButtonClickSound();
  setShown(MoreGamesPanel, true);
  OrbelAnalyticsManager::Log(OrbelAnalyticsEvent::MoreGamesBtn);
}

void MainMenuController::OnMoreGamesYesClick(iw::GameObject* btn) {
  OnButtonClickSound();
  engine().application().openURL(moreGamesLink);
  hideDialogOf(btn);
}

void MainMenuController::OnAllNoButtonClick(iw::GameObject* obj) {
  OnButtonClickSound();
  hideDialogOf(obj);
}

void MainMenuController::OnExitBtnClick() {
  OnButtonClickSound();
  // The cameras go off here and stay off because the exit panel is shown in the same call, so the
  // next update finds it active.
  for (const auto& cam : otherCams) {
    if (cam) cam->setEnabled(false);
  }
  setShown(ExitPanel, true);
  OrbelAnalyticsManager::Log(OrbelAnalyticsEvent::ExitBtn);
}

void MainMenuController::OnExitYes() {
  OnButtonClickSound();
  engine().application().quit();
}

void MainMenuController::OpenStore() { CashBundlesScreen::Open(); }

void MainMenuController::OpenDailyRewardDialogue() {
  OnButtonClickSound();
  if (!dailyRewardPanel) return;
  dailyRewardPanel->setActive(true);
  iw::Transform& dialog = dailyRewardPanel->transform();
  // The first child is switched on as well, since a child hidden on its own would stay hidden
  // under an active panel.
  if (dialog.childCount() > 0) dialog.child(0).gameObject().setActive(true);
}

void MainMenuController::OnWatchVideoBtnClick() { OnButtonClickSound(); }

void MainMenuController::AwardPanelFalse() {
  OnButtonClickSound();
  setShown(RewardPanel, false);
}

// The three setters differ only in level, picture and event name. Each must pass the member handle
// itself, because setQuality recognises the chosen picture by its address.
void MainMenuController::SetLowQuality() { setQuality(1, lowQualityImage, "Set_Low_Quality"); }
void MainMenuController::SetMediumQuality() { setQuality(2, mediumQualityImage, "Set_Medium_Quality"); }
void MainMenuController::SetHighQuality() { setQuality(3, highQualityImage, "Set_High_Quality"); }

void MainMenuController::setQuality(int level, iw::Handle<iw::Image>& chosen, const char* event) {
  for (auto* image : {&lowQualityImage, &mediumQualityImage, &highQualityImage}) {
    // Compares addresses, not the images behind them: for medium quality only &mediumQualityImage
    // equals &chosen and turns white. A copied handle would leave all three grey.
    if (*image) (*image)->color = image == &chosen ? kChosen : kNotChosen;
  }
  // The level is written to the profile and also applied to the engine; keep both calls on the
  // same value so that the stored and the running quality agree.
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::QualityLevelKey, level);
  engine().application().setQualityLevel(level);
  OrbelSoundManager::Click();
  setShown(graphicsQualityPanel, false);
  OrbelAnalyticsManager::Log(event);
}

// Works on the AudioPlayer attached to the main camera's object, and does nothing if there is no
// camera or no player on it.
void MainMenuController::CheckForMusic() {
  iw::Camera* main = iw::Camera::main(engine());
  auto* player = main ? main->gameObject().getComponent<iw::AudioPlayer>() : nullptr;
  if (!player) return;
  // A music key that was not stored reads as 0, which stops the player.
  if (GameConfiguration::GetIntegerKeyValue(GameConfiguration::MusicKey, 0) != 0) {
    player->play();
  } else {
    player->stop();
  }
}

void MainMenuController::ShowLoadingScreen() {
  setShown(LoadingScreenObj, true);
  // The wait leaves the loading screen up for two seconds of game time before LoadScene starts the
  // change of scene.
  schedule(kLoadingScreenSeconds, [this] { LoadScene(); });
}

// Needs the mode, and outside story mode the map, to be stored beforehand. The method is also
// registered by name, so it can run without the loading screen's delay.
void MainMenuController::LoadScene() {
  int map = GameConfiguration::GetSelectedEnvironment();
  // With no game mode to play, it leaves before any memory is released or scene loaded.
  if (!GameConfiguration::GetGameMode()) return;
  // Story mode has its own scene, so the selected map plays no part in it.
  if (GameConfiguration::ChoseMode(GameMode::Story)) {
    engine().releaseMemory();
    engine().loadScene(GameScenes::kStory);
    return;
  }
  // A map outside 0 to kMapCount - 1, such as -1, keeps the sceneNumber already held, which may
  // have been set in the scene; the check also keeps ofMap within its range.
  if (map >= 0 && map < GameScenes::kMapCount) sceneNumber = GameScenes::ofMap(map);
  // Memory is released before the load is requested, so the match scene does not have to compete
  // with what can already be freed.
  engine().releaseMemory();
  engine().loadScene(sceneNumber);
}
