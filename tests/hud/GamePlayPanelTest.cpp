/*
 * Drives the pause panel of a match through its buttons and switches and checks what each leaves
 * behind: time scale, scene, stored settings, pictures and sounds. SetUp makes the first panel
 * through build(), and tests call build() again when they need a new one. The panel is held by a
 * raw pointer, so after a scene load it must not be used until build() has set it again.
 */
#include <gmock/gmock.h>

#include "HudFixture.h"
#include "combat/SmoothMouseLook.h"
#include "frontend/FrontEndLinksConnection.h"
#include "frontend/NewLevelSelection.h"
#include "hud/GamePlayPanel.h"
#include "hud/TopBarGameplay.h"
#include "profile/GameConfiguration.h"

namespace iw::test {
namespace {

// A pause panel with every reference set, shown over a paused match on map 1.
class GamePlayPanelTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    build();
  }
  void build() {
    panel = &make<GamePlayPanel>("PausePanel", [this](GamePlayPanel& p) {
      Transform* root = &p.gameObject().transform();
      auto object = [&](const char* name) { return Handle<GameObject>(&engine.createObject(name, root)); };
      p.buttons = object("Buttons");
      p.heading = object("Heading");
      p.next_Btn = object("Next");
      p.retry_Btn = object("Retry");
      // Has no parent, unlike the buttons around it, so hiding the panel does not take it out of
      // the scene as well.
      p.TargetAssist = Handle<GameObject>(&engine.createObject("TargetAssist"));
      p.HomeBtn = widget<Button>("HomeBtn", root);
      p.ReplayBtn = widget<Button>("ReplayBtn", root);
      p.resumeBtn = widget<Button>("ResumeBtn", root);
      p.nextBtn = widget<Button>("NextBtn", root);
      p.SoundImg = widget<Image>("SoundImg", root);
      p.MusicImg = widget<Image>("MusicImg", root);
      p.ToggleImg = widget<Image>("ToggleImg", root);
      p.SmoothMouseSlider = widget<Slider>("Slider", root);
      p.SmoothMouseSlider->maxValue = 2.0f;
      p.On = Sprite{"on"};
      p.Off = Sprite{"off"};
      p.TouchPadFar = widget<SmoothMouseLook>("Look");
      p.TouchPadFar->gameObject().setActive(false);  // only its smoothing matters here
    });
    engine.tick(kFrameDelta);  // start wires the buttons
    // Comes last, so that each new panel starts with the time scale at 0 and a button that sets it
    // to 1 can be told from one that does nothing.
    engine.setTimeScale(0.0f);
  }
  // Counts over all that played() returns, so a test with several presses has to compare with the
  // count taken before the press.
  int clicks() {
    int n = 0;
    for (const std::string& clip : played()) n += clip == "button_click" ? 1 : 0;
    return n;
  }

  GamePlayPanel* panel = nullptr;
};

TEST_F(GamePlayPanelTest, EveryButtonRestoresGameTimeAndClicksHomeReplayAndNextChangeScene) {
  struct Case {
    const char* name;
    // A pointer to member, because the table is written before the panel of each case exists; it
    // is applied to the current panel at the press.
    Handle<Button> GamePlayPanel::*button;
    const char* scene;  // after the press
    int level;          // the level framework's choice afterwards, from 4
    bool panelShown;
  };
  const Case cases[] = {
      {"Home", &GamePlayPanel::HomeBtn, "MainMenu", 4, true},
      {"Replay", &GamePlayPanel::ReplayBtn, "GamePlay", 4, true},
      {"Next", &GamePlayPanel::nextBtn, "GamePlay", 5, true},
      {"Resume", &GamePlayPanel::resumeBtn, "Map1", 4, false},
  };
  GameConfiguration::SetSelectedEnvironment(1);
  // A number that differs from both 4 and 5, so a button that wrote the level framework's choice
  // into the map's own would be noticed.
  GameConfiguration::SetSelectedLevel(1, 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.loadSceneNow("Map1");
    build();
    // Set again for every case, because Next raises it from 4 to 5 while the other three must
    // leave it at 4.
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::SelectedLevelKey, 4);
    int clicksBefore = clicks();
    int clearsBefore = engine.housekeeping().cacheClears;
    // A handle turns false when its object is destroyed, so it can still be asked after the scene
    // load, when the raw panel pointer no longer can.
    Handle<GameObject> object(&panel->gameObject());
    bool leaves = std::string(c.name) != "Resume";
    ASSERT_TRUE((panel->*c.button)->press());
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_EQ(clicks(), clicksBefore + 1);
    EXPECT_EQ(engine.housekeeping().cacheClears, clearsBefore + (leaves ? 1 : 0));
    // Checked before the tick, since the scene changes only within it: until then the panel's
    // object still exists, hidden by Resume and shown for the others.
    EXPECT_EQ(object->activeSelf(), c.panelShown);
    engine.tick(kFrameDelta);
    EXPECT_EQ(engine.activeScene().name, c.scene);
    EXPECT_EQ(bool(object), !leaves);  // a scene load replaced the panel
    EXPECT_EQ(GameConfiguration::GetIntegerKeyValue(GameConfiguration::SelectedLevelKey, 0), c.level);
    EXPECT_EQ(GameConfiguration::GetSelectedLevel(1), 7);  // the maps' own choice stays
  }
}

TEST_F(GamePlayPanelTest, ShowsNextNotRetryAndItsPartsAndSwitchesWhileEnabled) {
  EXPECT_TRUE(panel->next_Btn->activeSelf());
  EXPECT_FALSE(panel->retry_Btn->activeSelf());
  EXPECT_EQ(panel->SoundImg->sprite.name, "on");  // a fresh profile with the sound manager started
  EXPECT_EQ(panel->MusicImg->sprite.name, "on");
  iw::GameObject& bar = engine.createObject("TopBar");
  iw::GameObject& barRoot = engine.createObject("Root", &bar.transform());
  // Inactive while the component is added, so that _UIRoot is set before the bar is enabled.
  bar.setActive(false);
  bar.addComponent<TopBarGameplay>()._UIRoot = Handle<GameObject>(&barRoot);
  bar.setActive(true);
  panel->gameObject().setActive(false);
  EXPECT_FALSE(panel->buttons->activeSelf());
  EXPECT_FALSE(panel->heading->activeSelf());
  EXPECT_FALSE(barRoot.activeSelf());
  // Changed while the panel is hidden. The picture must turn to "off" when the panel is shown
  // again, so the panel has to read the sound state on each enabling and not just once.
  sound().setSoundValue(0);
  panel->gameObject().setActive(true);
  EXPECT_TRUE(panel->buttons->activeSelf());
  EXPECT_TRUE(panel->heading->activeSelf());
  EXPECT_EQ(panel->SoundImg->sprite.name, "off");
  EXPECT_EQ(panel->MusicImg->sprite.name, "on");
}

TEST_F(GamePlayPanelTest, ATrialPlayOfALevelOffersRetryInPlaceOfNext) {
  connectFrontEndLinks(engine);  // as the game's scene start does
  NewLevelSelection::tryAnyLvlTrial = true;
  // No scene is loaded between the builds, so the earlier panels stay in the scene and only the
  // pointer moves on to the newest.
  build();
  EXPECT_TRUE(panel->retry_Btn->activeSelf());
  EXPECT_FALSE(panel->next_Btn->activeSelf());
  // The flag is static and outlives the test. A failed EXPECT does not end the test, so this line
  // is still reached and later tests start with false.
  NewLevelSelection::tryAnyLvlTrial = false;
  build();
  EXPECT_FALSE(panel->retry_Btn->activeSelf());
  EXPECT_TRUE(panel->next_Btn->activeSelf());
}

TEST_F(GamePlayPanelTest, MusicSwitchStopsOrPlaysTheMatchMusicAtAThird) {
  AudioPlayer& music = *sound()._audioSourceMusic;
  music.volume = 1.0f;  // as the main menu might have left it
  panel->MusicOnOff();
  // The default of -1 is neither switch state, so a key that was never stored cannot pass for 0 or
  // 1.
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue(GameConfiguration::MusicKey, -1), 0);
  EXPECT_EQ(panel->MusicImg->sprite.name, "off");
  EXPECT_FALSE(music.isPlaying());
  panel->MusicOnOff();
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue(GameConfiguration::MusicKey, -1), 1);
  EXPECT_EQ(panel->MusicImg->sprite.name, "on");
  // An ASSERT, because the clip is dereferenced next and there may be none if nothing plays.
  ASSERT_TRUE(music.isPlaying());
  EXPECT_EQ(music.clip->name, "Gameplay Music");
  EXPECT_FLOAT_EQ(music.volume, 0.33f);
  EXPECT_EQ(clicks(), 0);
}

TEST_F(GamePlayPanelTest, SoundSwitchClicksOnlyWhenTurnedOn) {
  // Sound starts on, so the first call turns it off and the second turns it on again.
  panel->SoundOnOff();
  EXPECT_FALSE(sound().isSoundON());
  EXPECT_EQ(panel->SoundImg->sprite.name, "off");
  EXPECT_EQ(clicks(), 0);
  panel->SoundOnOff();
  EXPECT_TRUE(sound().isSoundON());
  EXPECT_EQ(panel->SoundImg->sprite.name, "on");
  EXPECT_EQ(clicks(), 1);
}

TEST_F(GamePlayPanelTest, TargetAssistStartsOnWithEveryNewPanel) {
  EXPECT_TRUE(panel->assistOn());
  panel->ToggleAutoFire();
  EXPECT_FALSE(panel->assistOn());
  EXPECT_FALSE(panel->TargetAssist->activeSelf());
  EXPECT_EQ(panel->ToggleImg->sprite.name, "off");
  panel->ToggleAutoFire();
  EXPECT_TRUE(panel->TargetAssist->activeSelf());
  EXPECT_EQ(panel->ToggleImg->sprite.name, "on");
  // The third call leaves the assist off, so finding it on in the next panel shows that the state
  // was not carried over.
  panel->ToggleAutoFire();
  engine.loadSceneNow("Map1");
  build();
  EXPECT_TRUE(panel->assistOn());
  EXPECT_EQ(GameConfiguration::GetTargetAssist(), 0);  // the switch is not stored
}

TEST_F(GamePlayPanelTest, TheSliderStoresThreeTimesItsValueAndPassesItToTheLook) {
  // Wired here so that setValue runs the whole path: 0.5 is stored as 1.5, and the look makes 4.5
  // of that.
  panel->SmoothMouseSlider->onValueChanged.addListener([this](float) { panel->ChangetouchSmoothValue(); });
  panel->SmoothMouseSlider->setValue(0.5f);
  EXPECT_FLOAT_EQ(GameConfiguration::GetFloatKeyValue("touchsmooths"), 1.5f);
  EXPECT_FLOAT_EQ(panel->TouchPadFar->sensitivity, 4.5f);  // the look takes the value times 3 once more
  panel->TouchPadFar = {};
  // With a look this would have stored 3.0, so the unchanged 1.5 shows that nothing was written.
  panel->SmoothMouseSlider->setValue(1.0f);
  EXPECT_FLOAT_EQ(GameConfiguration::GetFloatKeyValue("touchsmooths"), 1.5f);  // no look, nothing stored
}

}  // namespace
}  // namespace iw::test
