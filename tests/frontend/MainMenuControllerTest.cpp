/*
 * Drives a MainMenuController through real engine frames and checks what a player or the next
 * scene would notice: visible panels, background cameras, stored choices, the loaded scene and
 * opened links. The usual path is buildMenu, which makes the controller on a hidden object, then
 * any extra fields the test needs, then openMenu, which activates the object and runs a frame.
 * Fields the controller should find on waking must therefore be set between those two calls.
 * Calling launch replaces the engine, so objects from before it are gone while the profile file
 * keeps its values.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlText.h"
#include "frontend/MenuScreensFixture.h"
#include "frontend/SettingsPanel.h"
#include "kit/EntranceAnimation.h"
#include "match/GameStat.h"
#include "startup/GameScenes.h"
#include "startup/OrbelSoundManager.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;

class MainMenuTest : public MenuScreensTest {
 protected:
  // Every build index of the flow names one empty scene file, so loads can be seen.
  void useEmptyScenes() {
    // One file serves for all indices, because the tests look at the build index of the active
    // scene and not at its content.
    std::filesystem::path file = profile / "empty.json";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the engine can read it.
    std::ofstream(file) << R"({"objects": []})";
    std::vector<BuildEntry> entries;
    // The upper bound is included, so the story scene itself can be loaded too.
    for (int index = 0; index <= GameScenes::kStory; ++index) {
      entries.push_back({index, "Scene" + std::to_string(index), file});
    }
    engine->setBuildList(BuildList(entries));
  }
  // The settings panel on a hidden object, its dialog root hidden, switching the menu's cameras.
  SettingsPanel& buildSettings() {
    // The holder stays inactive until a test activates it, so the panel does not wake before its
    // root and cameras are set.
    GameObject& holder = object("Settings", false);
    auto& settings = holder.addComponent<SettingsPanel>();
    settings._UIRoot = panel("SettingsRoot", false, &holder.transform());
    settings.otherCams = menu->otherCams;
    return settings;
  }
  bool camerasOn() const {
    // Starts from true and turns false at the first disabled camera, so a false result means that
    // at least one is off, not that both are.
    bool on = true;
    for (const auto& cam : menu->otherCams) on = on && cam->enabled();
    return on;
  }
};

TEST_F(MainMenuTest, TheMenuOpensOnTheMainScreenOrAfterNextOnTheLevelSelection) {
  buildMenu();
  openMenu();
  EXPECT_TRUE(menu->MainMenuPanel->activeSelf());
  EXPECT_FALSE(menu->LevelSelectionPanel->activeSelf());
  EXPECT_EQ(MainMenuController::instance.get(), menu);

  launch();
  // Set after the restart and before the menu wakes, since the opening screen is chosen while the
  // menu opens.
  GameStat::DummyVar = 1;
  buildMenu();
  openMenu();
  EXPECT_TRUE(menu->LevelSelectionPanel->activeSelf());
  EXPECT_FALSE(menu->MainMenuPanel->activeSelf());
  EXPECT_FALSE(menu->ItemSelectionPanel->activeSelf());
}

TEST_F(MainMenuTest, TheExitDialogTurnsTheBackgroundCamerasOffUntilItCloses) {
  buildMenu();
  openMenu();
  menu->OnExitBtnClick();
  EXPECT_TRUE(menu->ExitPanel->activeSelf());
  EXPECT_FALSE(camerasOn());
  // A full second of frames shows that the menu's per-frame work leaves the cameras off while the
  // dialog is up.
  runFor(*engine, 1.0);
  EXPECT_FALSE(camerasOn());

  EXPECT_TRUE(menu->exitNoBtn->press());
  EXPECT_FALSE(menu->ExitPanel->activeSelf());
  // The cameras are checked one frame after the close, which gives the per-frame work a chance to
  // switch them on.
  engine->tick(kFrameDelta);
  EXPECT_TRUE(camerasOn());
}

TEST_F(MainMenuTest, CamerasTheSettingsScreenSwitchedOffStayOffAfterTheExitDialog) {
  buildMenu();
  openMenu();
  // The flag is set by hand here, in place of a settings panel, to test the menu's side alone.
  MainMenuController::CamsAreoff = true;
  menu->OnExitBtnClick();
  menu->exitNoBtn->press();
  runFor(*engine, 0.5);
  EXPECT_FALSE(camerasOn());
}

TEST_F(MainMenuTest, TheSettingsButtonOpensTheSettingsDialogWhenThereIsOne) {
  // Assigned between building and opening, so the button is in place when the controller wakes.
  buildMenu().settingsBtn = button("settings");
  openMenu();
  EXPECT_TRUE(menu->settingsBtn->press());  // no dialog: only the click and the event
  SettingsPanel& settings = buildSettings();
  // Activating the object wakes the panel; its separate root was built hidden and is expected to
  // be visible after the press.
  settings.gameObject().setActive(true);
  EXPECT_TRUE(menu->settingsBtn->press());
  EXPECT_TRUE(settings._UIRoot->activeSelf());
}

TEST_F(MainMenuTest, TheBackgroundCamerasStayOffWhileTheSettingsPanelIsOpen) {
  buildMenu();
  openMenu();
  SettingsPanel& settings = buildSettings();
  settings.gameObject().setActive(true);
  // The panel and the menu share this static flag: opening the panel raises it, and the menu then
  // leaves the cameras alone, even after its own exit dialog closes.
  EXPECT_TRUE(MainMenuController::CamsAreoff);
  runFor(*engine, 0.5);  // the menu's every frame does not switch them back on
  EXPECT_FALSE(camerasOn());
  menu->OnExitBtnClick();
  menu->exitNoBtn->press();
  engine->tick(kFrameDelta);
  EXPECT_FALSE(camerasOn());

  // Closing the panel clears the flag and restores the cameras at once, with no frame in between.
  settings.gameObject().setActive(false);
  EXPECT_FALSE(MainMenuController::CamsAreoff);
  EXPECT_TRUE(camerasOn());
  menu->OnExitBtnClick();
  menu->exitNoBtn->press();
  engine->tick(kFrameDelta);
  EXPECT_TRUE(camerasOn());
}

TEST_F(MainMenuTest, ModeButtonsStoreTheModeAndOpenItsNextScreen) {
  // Each row gives the button index, the mode expected in the profile, and which of the level and
  // shop screens should open. Index 5 expects 2, which is also what the row before it stored, and
  // opens the level screen.
  struct Case {
    int index;
    int stored;
    bool levels, shop;
  };
  buildMenu();
  openMenu();
  for (const Case& c :
       {Case{0, 0, true, false}, Case{1, 1, false, true}, Case{2, 2, true, false}, Case{5, 2, true, false}}) {
    // The panels are put back before each row, so a screen left open by the row before cannot
    // satisfy the checks, and the mode panel is shown so that its closing can be seen.
    menu->LevelSelectionPanel->setActive(false);
    menu->ItemSelectionPanel->setActive(false);
    menu->modeSelectionPanel->setActive(true);
    menu->ModeSelection(c.index);
    EXPECT_EQ(GameConfiguration::GetSelectedMode(), c.stored) << c.index;
    EXPECT_FALSE(menu->modeSelectionPanel->activeSelf());
    EXPECT_EQ(menu->LevelSelectionPanel->activeSelf(), c.levels) << c.index;
    EXPECT_EQ(menu->ItemSelectionPanel->activeSelf(), c.shop) << c.index;
  }
}

TEST_F(MainMenuTest, StartingAMatchStoresTheChoiceAndLoadsTheMapTwoSecondsLater) {
  useEmptyScenes();
  buildMenu();
  openMenu();
  menu->OnStartBtnClick();
  menu->ModeSelection(0);
  // With the thresholds at 0, map 1 can be chosen without any finished levels; the fixture's
  // default would ask for 8.
  buildLevelScreen({0, 0, 0, 0});
  openLevelScreen();
  levels->SetCurrentEnvironment(1);
  levels->LevelClicked(0);
  menu->ShowLoadingScreen();
  EXPECT_TRUE(menu->LoadingScreenObj->activeSelf());
  // The two checks bracket the delay: at 1.9 seconds no scene of the build list is active, which
  // reads as -1, and at 2.1 seconds the map is loaded.
  runFor(*engine, 1.9);
  EXPECT_EQ(engine->activeScene().buildIndex, -1);
  runFor(*engine, 0.2);
  // Map 1 in mode 0 leads to build index 3, since the maps start at index 2.
  EXPECT_EQ(engine->activeScene().buildIndex, 3);
  EXPECT_EQ(engine->prefs().getInt("SelectMode", -1), 0);
  EXPECT_EQ(engine->prefs().getInt("SelectedEnvironment", -1), 1);
  // The level is stored under a key that begins with the map number, so map 1 and level 0 give
  // "1SelectedLevel" = 0.
  EXPECT_EQ(engine->prefs().getInt("1SelectedLevel", -1), 0);
  EXPECT_EQ(engine->housekeeping().garbageCollections, 1);
}

TEST_F(MainMenuTest, TheMatchSceneFollowsTheModeAndMap) {
  struct Case {
    GameMode mode;
    int map;
    int scene;
  };
  // In Waves and TeamBattle the scene is the map plus 2, so map 0 gives 2, map 2 gives 4 and map 3
  // gives 5. Story goes to 6 although map 2 would otherwise give 4. Map 7 is out of range and
  // falls back on the preset sceneNumber, 1.
  for (const Case& c : {Case{GameMode::Waves, 0, 2}, Case{GameMode::Waves, 3, 5}, Case{GameMode::TeamBattle, 2, 4},
                        Case{GameMode::Story, 2, 6}, Case{GameMode::Waves, 7, 1}}) {
    // A new engine for each row starts with no scene loaded, so the build list and the menu have
    // to be made again as well.
    launch();
    useEmptyScenes();
    buildMenu().sceneNumber = 1;  // a map outside 0 to 3 keeps whatever the scene holds
    openMenu();
    GameConfiguration::SetSelectedMode(c.mode);
    GameConfiguration::SetSelectedEnvironment(c.map);
    // Called directly, this skips the two-second wait of the loading screen, and a single frame is
    // enough for the load to finish.
    menu->LoadScene();
    engine->tick(kFrameDelta);
    EXPECT_EQ(engine->activeScene().buildIndex, c.scene) << c.map;
  }
}

TEST_F(MainMenuTest, TheDialogsOpenTheirLinksAndClose) {
  buildMenu().privacyLink = "https://example.invalid/privacy";
  openMenu();
  menu->PrivacyPanel->setActive(true);
  menu->privacyYesBtn->press();
  EXPECT_FALSE(menu->PrivacyPanel->activeSelf());
  menu->RateUsPanel->setActive(true);
  EXPECT_TRUE(menu->rateYesBtn->press());
  // The links are compared in the order of the presses, and the application identifier is expected
  // percent-encoded in the store address.
  EXPECT_THAT(engine->application().openedLinks(),
              ElementsAre("https://example.invalid/privacy",
                          "https://example.invalid/store/" + url::percentEncode(engine->application().identifier())));
}

TEST_F(MainMenuTest, AQualityChoiceIsDrawnWhiteStoredAndApplied) {
  buildMenu();
  // buildMenu leaves the three quality pictures unset, so they are added here through pointers to
  // the members.
  for (Handle<Image> MainMenuController::*field :
       {&MainMenuController::lowQualityImage, &MainMenuController::mediumQualityImage,
        &MainMenuController::highQualityImage}) {
    menu->*field = Handle<Image>(&object("quality").addComponent<Image>());
  }
  // Built visible, so that the last check can show that choosing a quality closes it.
  menu->graphicsQualityPanel = panel("quality", true);
  openMenu();
  menu->SetMediumQuality();
  EXPECT_EQ(menu->mediumQualityImage->color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(menu->lowQualityImage->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(menu->highQualityImage->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue("QualityLevel", 0), 2);
  // The menu hands the stored number itself to the engine, 2 for medium, whereas SettingsPanel
  // sets the engine one below what it stores.
  EXPECT_EQ(engine->application().qualityLevel(), 2);
  EXPECT_FALSE(menu->graphicsQualityPanel->activeSelf());
}

}  // namespace
}  // namespace iw::test

namespace iw::test {
namespace {

TEST_F(MainMenuTest, TheFirstPlayHintReplacesTheEntranceAnimationUntilTheTutorialIsDone) {
  // Status 0 should show the hint and turn the animation off; status 1 should do the reverse. The
  // hint panel starts hidden, so seeing it active proves that the menu showed it.
  for (int tutorial : {0, 1}) {
    launch();
    // The profile survives the restart, so the status is written again for each pass, before the
    // menu wakes and reads it.
    GameConfiguration::SetTutorialStatus(tutorial);
    buildMenu().mainmenuTutorialPanel = panel("hint");
    auto& entrance = menu->MainMenuPanel->addComponent<kit::EntranceAnimation>();
    openMenu();
    EXPECT_EQ(menu->mainmenuTutorialPanel->activeSelf(), tutorial == 0);
    EXPECT_EQ(entrance.enabled(), tutorial == 1);
  }
}

TEST_F(MainMenuTest, TheMenuMusicPlaysAtSevenTenthsAndTheMainCameraFollowsTheMusicSwitch) {
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::MusicKey, 1);
  // The sound object stays inactive until it has two players and its clip list, so the manager
  // finds them when it wakes.
  GameObject& soundObject = object("Sound", false);
  soundObject.addComponent<AudioPlayer>();
  soundObject.addComponent<AudioPlayer>();
  auto& sound = soundObject.addComponent<OrbelSoundManager>();
  sound.audioClips.push_back(engine->audio().clip("Main Menu Music"));
  soundObject.setActive(true);
  engine->tick(kFrameDelta);  // started in an earlier scene
  GameObject& cameraObject = object("MainCamera");
  // No field of the menu points at this camera; its name and tag are the only link the test sets
  // up.
  cameraObject.setTag("MainCamera");
  cameraObject.addComponent<Camera>();
  auto& cameraMusic = cameraObject.addComponent<AudioPlayer>();
  cameraMusic.clip = engine->audio().clip("Main Menu Music");
  buildMenu();
  openMenu();
  // Stops the test here if the manager has no music player, because the next lines go through this
  // handle.
  ASSERT_TRUE(sound._audioSourceMusic);
  EXPECT_TRUE(sound._audioSourceMusic->isPlaying());
  EXPECT_EQ(sound._audioSourceMusic->clip->name, "Main Menu Music");
  EXPECT_FLOAT_EQ(sound._audioSourceMusic->volume, 0.7f);

  menu->CheckForMusic();
  EXPECT_TRUE(cameraMusic.isPlaying());
  // The switch is changed in the profile alone, so the player stops only once CheckForMusic reads
  // the key again.
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::MusicKey, 0);
  menu->CheckForMusic();
  EXPECT_FALSE(cameraMusic.isPlaying());
}

}  // namespace
}  // namespace iw::test
