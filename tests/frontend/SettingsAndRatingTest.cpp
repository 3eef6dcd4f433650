/*
 * Drives the settings panel, the star-rating dialog and the privacy notice on a running engine and
 * checks what reaches the stored preferences, the opened links, the sound manager and the widgets.
 * Each of the two local fixtures has a make() that builds its dialog in code on an inactive object
 * and fills the fields before the object is activated, while the notice is built inside its tests.
 * The tests call the handlers directly, as a button press would, then read the outcome back.
 * Opened links pile up in the engine's application object, so a test compares the whole list in
 * order, and restart() begins again with a new engine over the same profile.
 */
#include <gmock/gmock.h>

#include "ShopDialogsFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Settings.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/world/Camera.h"
#include "frontend/NewPrivacyPolicy.h"
#include "frontend/RateUsPanelNew.h"
#include "frontend/SettingsPanel.h"
#include "startup/OrbelSoundManager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;

class SettingsDialogTest : public iw::test::ShopDialogsTest {
 protected:
  // The settings panel on an object that is shown when `shown`; two background cameras.
  SettingsPanel& make(bool shown = false) {
    // The object stays inactive until the fields are set, so whatever the panel does on becoming
    // active finds its slider, pictures and cameras in place. With the default argument it is
    // still inactive on return and the test shows it.
    iw::GameObject& object = engine->createObject("Settings");
    object.setActive(false);
    auto& panel = object.addComponent<SettingsPanel>();
    panel._UIRoot = this->object("Root", &object.transform());
    panel.email = "feedback@example.invalid";
    panel.subject = "About the game";
    panel.body = "Hi & bye";
    panel.privacyLink = "https://example.invalid/privacy";
    panel.OnImage = iw::Sprite{"on"};
    panel.OffImage = iw::Sprite{"off"};
    panel.Sound_child_Img = iw::Handle<iw::Image>(&image("SoundImg", &object.transform()));
    panel.Music_child_Img = iw::Handle<iw::Image>(&image("MusicImg", &object.transform()));
    panel.lowQualityImage = iw::Handle<iw::Image>(&image("Low", &object.transform()));
    panel.mediumQualityImage = iw::Handle<iw::Image>(&image("Medium", &object.transform()));
    panel.highQualityImage = iw::Handle<iw::Image>(&image("High", &object.transform()));
    // The cameras sit on root objects rather than under the panel, so hiding the panel's object
    // cannot hide them too. A change in enabled() therefore comes from the panel's own code.
    for (const char* name : {"MenuCam", "ModelCam"}) {
      panel.otherCams.emplace_back(&engine->createObject(name).addComponent<iw::Camera>());
    }
    auto& slider = engine->createObject("Slider", &object.transform()).addComponent<iw::Slider>();
    // Wired here as the scene data would do it, so a setValue() in a test reaches
    // ChangeSensitivity() the way a drag does.
    slider.onValueChanged.addListener([&panel](float) { panel.ChangeSensitivity(); });
    panel.smoothMouse = iw::Handle<iw::Slider>(&slider);
    object.setActive(shown);
    return panel;
  }
  // True when all cameras are on, so a false result means at least one is off. It dereferences
  // each handle, which is why the check made after a camera has been destroyed reads otherCams[1]
  // directly instead.
  bool camerasOn(const SettingsPanel& panel) const {
    bool all = true;
    for (const auto& camera : panel.otherCams) all = all && camera->enabled();
    return all;
  }
  // The -1 is handed back when the key is absent, which tells "nothing stored" apart from a stored
  // sensitivity.
  float storedSensitivity() const { return engine->prefs().getFloat("touchsmooths", -1.0f); }
  const std::vector<std::string>& links() { return engine->application().openedLinks(); }
};

TEST_F(SettingsDialogTest, TheSliderShowsAThirdOfTheStoredSensitivityAndStoresThreeTimesItsValue) {
  SettingsPanel& panel = make(true);
  // With no stored value the panel works from 0.4, so the slider stands at about 0.133.
  EXPECT_THAT(panel.smoothMouse->value(), FloatEq(0.4f / 3.0f));
  EXPECT_EQ(storedSensitivity(), -1.0f);  // opening stores nothing
  panel.smoothMouse->setValue(0.5f);
  EXPECT_THAT(storedSensitivity(), FloatEq(1.5f));
  // The engine that owned the first panel is gone after this, so `panel` must not be used again.
  // The stored 0.9 is then read by a new panel as 0.9 / 3 = 0.3.
  restart();
  engine->prefs().setFloat("touchsmooths", 0.9f);
  EXPECT_THAT(make(true).smoothMouse->value(), FloatEq(0.3f));
}

TEST_F(SettingsDialogTest, BackgroundCamerasStayOffWhileTheDialogIsOpen) {
  SettingsPanel& panel = make();
  EXPECT_TRUE(camerasOn(panel));
  panel.gameObject().setActive(true);
  EXPECT_FALSE(camerasOn(panel));
  engine->tick(iw::test::kFrameDelta);
  EXPECT_FALSE(camerasOn(panel));
  panel.gameObject().setActive(false);
  EXPECT_TRUE(camerasOn(panel));
  // The destroyed camera is the first in the list, so finding the second one switched off shows
  // that the panel carries on past the dead handle.
  engine->destroy(panel.otherCams[0]->gameObject());
  engine->tick(iw::test::kFrameDelta);
  panel.gameObject().setActive(true);  // a camera gone is passed over
  EXPECT_FALSE(panel.otherCams[1]->enabled());
}

TEST_F(SettingsDialogTest, QualityChoicesStoreOneToThreeAndSetTheEngineOneBelow) {
  SettingsPanel& panel = make(true);
  // Pointers to members let one loop drive the three handlers and look up the picture each should
  // light. Medium, for example, stores 2 and sets engine level 1.
  struct Case {
    void (SettingsPanel::*choose)();
    int stored;
    iw::Handle<iw::Image> SettingsPanel::*chosen;
  };
  const iw::Color white{1, 1, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
  for (const Case& c : {Case{&SettingsPanel::SetLowQuality, 1, &SettingsPanel::lowQualityImage},
                        Case{&SettingsPanel::SetMediumQuality, 2, &SettingsPanel::mediumQualityImage},
                        Case{&SettingsPanel::SetHighQuality, 3, &SettingsPanel::highQualityImage}}) {
    (panel.*c.choose)();
    EXPECT_EQ(stored("QualityLevel"), c.stored);
    EXPECT_EQ(engine->application().qualityLevel(), c.stored - 1);
    // All three pictures are compared after each choice, so the one lit by the previous choice has
    // to have gone back to grey.
    for (auto image :
         {&SettingsPanel::lowQualityImage, &SettingsPanel::mediumQualityImage, &SettingsPanel::highQualityImage}) {
      EXPECT_EQ((panel.*image)->color, image == c.chosen ? white : grey) << c.stored;
    }
  }
}

TEST_F(SettingsDialogTest, SoundAndMusicSwitchesFlipTheProfileAndTheirPictures) {
  // Added before the panel opens, so the first picture can reflect the switches, both on in a
  // fresh profile.
  OrbelSoundManager& sound = addSound();
  SettingsPanel& panel = make(true);
  EXPECT_EQ(panel.Sound_child_Img->sprite.name, "on");
  panel.OnSoundBtnClick();
  EXPECT_FALSE(sound.isSoundON());
  EXPECT_EQ(panel.Sound_child_Img->sprite.name, "off");
  panel.OnSoundBtnClick();
  EXPECT_TRUE(sound.isSoundON());
  EXPECT_EQ(panel.Sound_child_Img->sprite.name, "on");

  panel.OnMusicBtnClick();
  EXPECT_FALSE(sound.isMusicON());
  EXPECT_EQ(panel.Music_child_Img->sprite.name, "off");
  panel.OnMusicBtnClick();
  EXPECT_TRUE(sound.isMusicON());
  EXPECT_EQ(panel.Music_child_Img->sprite.name, "on");
  // Turning the music back on has to leave the menu track on the music source at its volume,
  // beyond flipping the switch.
  EXPECT_EQ(sound._audioSourceMusic->clip, engine->audio().clip("Main Menu Music"));
  EXPECT_FLOAT_EQ(sound._audioSourceMusic->volume, 0.7f);
}

TEST_F(SettingsDialogTest, ShowingTheDialogPutsItJustBelowTheTopBar) {
  SettingsPanel& panel = make(true);
  panel.Hide();
  EXPECT_FALSE(panel._UIRoot->activeSelf());
  panel.Show();
  EXPECT_TRUE(panel._UIRoot->activeSelf());
  // Before the bar: the dialog moves up to the bar.
  object("Other");
  TopBarGameplay& bar = addTopBar();
  panel.Show();
  // Taking the panel out of its earlier place moves the bar down one index, so the panel belongs
  // at the bar's final index minus one, not at the index the bar had before.
  EXPECT_EQ(panel.transform().siblingIndex(), bar.transform().siblingIndex() - 1);
  // After the bar: the dialog moves down to it.
  bar.transform().setAsFirstSibling();
  panel.transform().setSiblingIndex(static_cast<int>(engine->rootTransforms().size()));
  // Guards the setup: the panel must really be below the bar here, or the next Show() would prove
  // nothing about moving it upwards.
  ASSERT_GT(panel.transform().siblingIndex(), 1);
  panel.Show();
  EXPECT_EQ(panel.transform().siblingIndex(), 0);
  EXPECT_EQ(bar.transform().siblingIndex(), 1);
}

TEST_F(SettingsDialogTest, ASecondPanelDestroysItself) {
  SettingsPanel& first = make(true);
  // Held by a handle, not a reference, because the object is expected to disappear; the handle
  // tests false once it has.
  iw::Handle<SettingsPanel> second(&make(true));
  engine->tick(iw::test::kFrameDelta);
  EXPECT_EQ(SettingsPanel::Instance().get(), &first);
  EXPECT_FALSE(second);
}

TEST_F(SettingsDialogTest, TheMailAndPrivacyLinksAreOpenedEncoded) {
  SettingsPanel& panel = make(true);
  panel.SendEmail();
  panel.OnPrivacyYesClick();
  // Spaces become %20 and the ampersand in the body becomes %26, since a bare one would begin
  // another mail field.
  EXPECT_THAT(links(), ElementsAre("mailto:feedback@example.invalid?subject=About%20the%20game&body=Hi%20%26%20bye",
                                   "https://example.invalid/privacy"));
}

class RatingDialogTest : public iw::test::ShopDialogsTest {
 protected:
  // The dialog under a parent whose second child is the thank-you panel.
  RateUsPanelNew& make(bool offParent = false) {
    iw::GameObject& parent = engine->createObject("RateRoot");
    iw::GameObject& object = engine->createObject("RateUs", &parent.transform());
    thanks = this->object("Thanks", &parent.transform());
    thanks->setActive(false);
    object.setActive(false);
    auto& dialog = object.addComponent<RateUsPanelNew>();
    dialog.email = "feedback@example.invalid";
    dialog.subject = "Rating";
    dialog.body = "My stars";
    dialog.OffParent = offParent;
    // The stars and the button start switched on, so a later count of n + 1 shows that the dialog
    // has turned the remaining stars off, and a hidden button that it hid it.
    for (int i = 0; i < 5; ++i) dialog.fillStars.push_back(this->object("Star", &object.transform()));
    dialog.yesBTN = this->object("Yes", &object.transform());
    object.setActive(true);
    return dialog;
  }
  // Reads each star's own flag, so the count still holds after the dialog object has been closed,
  // which is when the tests ask for it.
  int filled(const RateUsPanelNew& dialog) const {
    int n = 0;
    for (const auto& star : dialog.fillStars) n += star->activeSelf() ? 1 : 0;
    return n;
  }
  // Built from the same setting and identifier the running engine has, so the tests do not depend
  // on a fixed store address.
  std::string storePage() const {
    return engine->settings().getString("store.base_url") + engine->application().identifier();
  }
  const std::vector<std::string>& links() { return engine->application().openedLinks(); }
  // Points at the panel of the latest make(); each call replaces it.
  iw::Handle<iw::GameObject> thanks;
};

TEST_F(RatingDialogTest, OneToThreeStarsOpenTheFeedbackMailAndCloseTheDialog) {
  // The argument is a zero-based star index, so 2 means three stars. Each round builds a new
  // dialog because the previous one has closed itself.
  for (int n : {0, 1, 2}) {
    RateUsPanelNew& dialog = make();
    EXPECT_FALSE(dialog.yesBTN->activeSelf());
    dialog.Check_Star_Count(n);
    EXPECT_EQ(filled(dialog), n + 1);
    EXPECT_FALSE(dialog.gameObject().activeSelf());
  }
  EXPECT_THAT(links(), ElementsAre("mailto:feedback@example.invalid?subject=Rating&body=My%20stars",
                                   "mailto:feedback@example.invalid?subject=Rating&body=My%20stars",
                                   "mailto:feedback@example.invalid?subject=Rating&body=My%20stars"));
}

TEST_F(RatingDialogTest, FourOrFiveStarsOpenTheStorePageAndCloseTheDialog) {
  for (int n : {3, 4}) {
    RateUsPanelNew& dialog = make();
    dialog.Check_Star_Count(n);
    EXPECT_EQ(filled(dialog), n + 1);
    EXPECT_FALSE(dialog.gameObject().activeSelf());
  }
  EXPECT_THAT(links(), ElementsAre(storePage(), storePage()));
  RateUsPanelNew& dialog = make();
  // An index beyond the five stars still closes the dialog but opens nothing, so the list keeps
  // its two links.
  dialog.Check_Star_Count(7);
  EXPECT_FALSE(dialog.gameObject().activeSelf());
  EXPECT_EQ(links().size(), 2u);
}

TEST_F(RatingDialogTest, SendingAfterFiveStarsStoresTheRatingAndShowsTheThanks) {
  RateUsPanelNew& dialog = make();
  // Index 4 is the fifth star. Picking and sending are separate calls here, and the single link
  // below shows that together they open the page once.
  dialog.Enable_Star_Fill_Image(4);
  dialog.SendEmail_Or_Open_PlayStore();
  EXPECT_THAT(links(), ElementsAre(storePage()));
  EXPECT_EQ(stored("rated"), 1);
  EXPECT_TRUE(thanks->activeSelf());
  EXPECT_FALSE(dialog.transform().parent()->gameObject().activeSelf());
  // With no stars chosen, sending opens nothing and the list stays at one link.
  dialog.totalStars = 0;
  dialog.SendEmail_Or_Open_PlayStore();
  EXPECT_EQ(links().size(), 1u);
}

using PrivacyNoticeTest = iw::test::ShopDialogsTest;

TEST_F(PrivacyNoticeTest, AFreshProfileShowsTheNoticeOnceAndItsButtonClosesIt) {
  // Adds the component and runs one frame, in which the notice decides whether to stay visible.
  // The returned pointer belongs to the current engine and must not be kept across restart().
  auto launch = [this] {
    iw::GameObject& notice = engine->createObject("Privacy");
    notice.addComponent<NewPrivacyPolicy>();
    engine->tick(iw::test::kFrameDelta);
    return &notice;
  };
  iw::GameObject* notice = launch();
  EXPECT_TRUE(notice->activeSelf());
  notice->getComponent<NewPrivacyPolicy>()->OpenPrivacyLink();
  EXPECT_FALSE(notice->activeSelf());
  EXPECT_THAT(engine->application().openedLinks(), IsEmpty());  // no menu, no link
  // The profile survives the restart, so the stored "OnlyOnce" makes the second launch hide its
  // notice.
  restart();
  EXPECT_FALSE(launch()->activeSelf());
  EXPECT_EQ(stored("OnlyOnce"), 1);
}

TEST_F(PrivacyNoticeTest, ItsButtonOpensTheMenusPrivacyPageOrTheApplicationsOne) {
  MainMenuController& menu = addMenu();
  iw::GameObject& notice = engine->createObject("Privacy");
  auto& policy = notice.addComponent<NewPrivacyPolicy>();
  // The menu has no link of its own yet, so this press falls back to the address in the settings.
  // Of the three presses two leave a link, in the order they were made.
  policy.OpenPrivacyLink();
  menu.privacyLink = "https://example.invalid/menu%20privacy";
  policy.OpenPrivacyLink();
  menu.privacyLink = "https://example.invalid/not encoded";  // refused by the link opener
  policy.OpenPrivacyLink();
  EXPECT_THAT(engine->application().openedLinks(),
              ElementsAre(engine->settings().getString("privacy.url"), "https://example.invalid/menu%20privacy"));
}

}  // namespace
