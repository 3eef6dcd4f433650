/*
 * Checks the sound manager and the message popup that plays its success sound through it.
 * `SoundTest` puts two players and the manager on one object, then runs a frame so that the
 * manager finds its players and turns its switches on. What happened is read back from the audio
 * journal, the players' clips and the captured log. `PopupTest` builds on that setup and adds a
 * panel, a label and a popup whose hiding is timed in game time.
 */
#include <gmock/gmock.h>

#include "analytics/OrbelLogsManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "profile/GameConfiguration.h"
#include "startup/GenericPopup.h"
#include "startup/OrbelSoundManager.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kFrame = 1.0 / 60.0;

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    iw::GameObject& object = engine.createObject("Sound");
    // The order matters: the manager takes the first player for effects and the second for music.
    sfx = &object.addComponent<iw::AudioPlayer>();
    music = &object.addComponent<iw::AudioPlayer>();
    manager = &object.addComponent<OrbelSoundManager>();
    manager->_Clip_Btnclick = engine.audio().clip("button_click");
    manager->audioClips = {engine.audio().clip("reward"), engine.audio().clip("Main Menu Music"),
                           engine.audio().clip("InappSuccess")};
    engine.tick(kFrame);  // start: first-launch switches, the two players
  }
  // Returns the clip names of the start events in journal order, so a clip started twice appears
  // twice.
  std::vector<std::string> played() {
    std::vector<std::string> names;
    for (const iw::AudioEvent& e : engine.audio().journal()) {
      if (e.kind == iw::AudioEvent::Kind::Start) names.push_back(e.clip);
    }
    return names;
  }

  iw::Engine engine;
  std::vector<std::string> lines() const { return log.texts(); }
  iw::test::LogCapture log;
  iw::AudioPlayer* sfx = nullptr;
  iw::AudioPlayer* music = nullptr;
  OrbelSoundManager* manager = nullptr;
};

TEST_F(SoundTest, AFreshInstallTurnsBothSwitchesOnAndRegistersTheManager) {
  EXPECT_TRUE(manager->isSoundON());
  EXPECT_TRUE(manager->isMusicON());
  EXPECT_EQ(OrbelSoundManager::Instance().get(), manager);
  EXPECT_EQ(manager->effectsPlayer(), sfx);
  EXPECT_EQ(manager->_audioSourceMusic.get(), music);
}

TEST_F(SoundTest, EffectsPlayByNameWithTheLowerIndexWinning) {
  // Two clips share a name but not a length, so comparing addresses shows which one was chosen.
  iw::AudioClip first{"Dup", 1.0f}, second{"Dup", 2.0f};
  manager->audioClips.push_back(&first);
  manager->audioClips.push_back(&second);
  manager->PlaySound("Dup");
  EXPECT_EQ(sfx->clip, &first);
  manager->PlaySound("nothing like it");
  // An unknown name clears the effects player's clip instead of leaving the last one there.
  EXPECT_EQ(sfx->clip, nullptr);
  EXPECT_THAT(
      lines(),
      ElementsAre("OrbelLogsManager: OrbelSoundManager: SFX not found or name mismatch, Add in Array of SoundManager"));
}

TEST_F(SoundTest, SwitchedOffMeansSilentAndUnloggedAndOnlyOneCounts) {
  // Only 1 means on; 2 and -1 count as off just as 0 does.
  for (int off : {0, 2, -1}) {
    manager->setSoundValue(off);
    // A clip that no call below asks for, so an untouched player can be told from one that was
    // set.
    sfx->clip = engine.audio().clip("hurt");
    manager->PlaySound("reward");
    manager->PlaySound("nothing like it");
    EXPECT_EQ(sfx->clip, engine.audio().clip("hurt")) << off;  // the player keeps its clip
    manager->PlayBtnClickSound();
    EXPECT_EQ(sfx->clip, engine.audio().clip("button_click")) << off;  // the click is set before the switch test
  }
  manager->setMusicValue(2);
  manager->PlayBGMusic("Main Menu Music");
  // Covers all three rounds and the music call: even the button click, whose clip was set, never
  // started.
  EXPECT_THAT(played(), IsEmpty());
  EXPECT_THAT(lines(), IsEmpty());
}

TEST_F(SoundTest, AnUnknownTrackRestartsThePreviousOneWithoutALogLine) {
  manager->PlayBGMusic("Main Menu Music");
  // The unknown name leaves the music player's clip as it was, and that clip starts again, giving
  // the second entry below.
  manager->PlayBGMusic("Gameplay Musik");
  EXPECT_THAT(played(), ElementsAre("Main Menu Music", "Main Menu Music"));
  EXPECT_THAT(lines(), IsEmpty());
  manager->setMusicValue(0);  // storing the switch alone stops nothing
  EXPECT_TRUE(music->isPlaying());
  manager->StopBgMusic();
  EXPECT_FALSE(music->isPlaying());

  // With no earlier clip to fall back on, the same unknown name now produces the log line.
  music->clip = nullptr;
  manager->setMusicValue(1);
  manager->PlayBGMusic("Gameplay Musik");
  EXPECT_THAT(
      lines(),
      ElementsAre(
          "OrbelLogsManager: OrbelSoundManager: Music File not found or name mismatch, Add in Array of SoundManager"));
}

class PopupTest : public SoundTest {
 protected:
  void SetUp() override {
    // The base setup comes first, because the success message needs a running sound manager for
    // its clip.
    SoundTest::SetUp();
    iw::GameObject& object = engine.createObject("Popup");
    panel = &engine.createObject("Panel", &object.transform());
    label = &panel->addComponent<iw::Text>();
    // The panel starts hidden, so a test that finds it active knows that a message showed it.
    panel->setActive(false);
    // Fields are set before awake, as a scene file would.
    iw::GameObject& holder = engine.createObject("Holder");
    holder.setActive(false);
    // The popup sits beside the panel, not inside it, so hiding the panel does not deactivate the
    // popup itself.
    holder.transform().setParent(&object.transform());
    popup = &holder.addComponent<GenericPopup>();
    popup->messageText = iw::Handle<iw::Text>(label);
    popup->genericPopup = iw::Handle<iw::GameObject>(panel);
    holder.setActive(true);
  }
  void runFor(double seconds) { iw::test::runFor(engine, seconds); }
  iw::Text* label = nullptr;
  iw::GameObject* panel = nullptr;
  GenericPopup* popup = nullptr;
};

TEST_F(PopupTest, ShowsSuccessAndFailureMessagesAndHidesThreeSecondsAfterTheFirst) {
  popup->SetMessageText("Success", " 1 Gernade");
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(label->text, "You Have Been Awarded With \n 1 Gernade");
  EXPECT_EQ(label->color, (iw::Color{1, 1, 1, 1}));
  EXPECT_THAT(played(), ElementsAre("InappSuccess"));
  runFor(1.0);
  popup->SetMessageText("Failed", "You have Not Enough Coins for Upgarde");
  EXPECT_EQ(label->text, "Failed \nYou have Not Enough Coins for Upgarde");
  EXPECT_EQ(label->color, (iw::Color{1, 0, 0, 1}));
  // 1.0 + 1.9 = 2.9 s after the first message the panel is still up, and at 3.1 s it is gone. The
  // second message, sent at 1.0 s, does not extend the time.
  runFor(1.9);
  EXPECT_TRUE(panel->activeSelf());
  runFor(0.2);
  EXPECT_FALSE(panel->activeSelf());  // the first message's hide, 3 s after it
  EXPECT_THAT(lines(), ElementsAre("Pop up Disable"));
}

TEST_F(PopupTest, InTheGameplaySceneAMessageRestartsAPausedMatch) {
  engine.setTimeScale(0.0f);
  popup->SetMessageText("Success", "x");
  // At scale 0 these frames add no game time, so the three-second hide never comes due.
  runFor(5.0);
  EXPECT_TRUE(panel->activeSelf());  // game time stands still outside "GamePlay"
  // Only the scene's name matters to the popup, so the main menu's file serves under the name
  // "GamePlay".
  engine.setBuildList(iw::BuildList({{3, "GamePlay", engine.dataDir() / "scenes" / "mainmenu.json"}}));
  registerGameComponents(iw::ComponentRegistry::global());
  engine.loadSceneNow("GamePlay");
  // `popup` is used after the scene change, so this relies on its object surviving the load.
  popup->SetMessageText("Failed", "y");
  EXPECT_EQ(popup->sceneName, "GamePlay");
  EXPECT_EQ(engine.time().timeScale, 1.0f);
}

TEST_F(PopupTest, ASecondPopupDestroysItself) {
  iw::GameObject& second = engine.createObject("Second");
  second.setActive(false);
  GenericPopup& copy = second.addComponent<GenericPopup>();
  (void)copy;
  // Taken before activation, because the object is gone after the next frame; the handle then
  // tests false, where a plain reference would dangle.
  iw::Handle<iw::GameObject> handle(&second);
  second.setActive(true);
  engine.tick(kFrame);
  EXPECT_FALSE(handle);
  // The first popup stays the registered instance.
  EXPECT_EQ(GenericPopup::Instance().get(), popup);
}

}  // namespace
