/*
 * Keeps one settings dialog across scenes and carries its choices to the preferences, the sound
 * manager and the engine. Enabling the object draws the stored state and turns the scene's cameras
 * off; disabling it turns them on again. The sound, music and quality handlers change a setting
 * and its picture together, so no redraw is needed afterwards. The sound and music states live in
 * the sound manager, and without one those two switches do nothing.
 */
#include "frontend/SettingsPanel.h"

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/SingleInstance.h"
#include "engine/platform/Application.h"
#include "engine/platform/UrlText.h"
#include "engine/prefs/PreferenceStore.h"
#include "frontend/MainMenuController.h"
#include "hud/TopBarGameplay.h"
#include "profile/GameConfiguration.h"
#include "startup/OrbelSoundManager.h"

thread_local iw::Handle<SettingsPanel> SettingsPanel::_instance;

namespace {
const bool kReset = iw::registerClassStateReset([] { SettingsPanel::_instance = {}; });
constexpr iw::Color kChosen{1.0f, 1.0f, 1.0f, 1.0f};
constexpr iw::Color kNotChosen{0.5f, 0.5f, 0.5f, 1.0f};

void showSwitch(const iw::Handle<iw::Image>& image, const iw::Sprite& picture) {
  if (image) image->sprite = picture;
}

void tint(const iw::Handle<iw::Image>& image, bool chosen) {
  if (image) image->color = chosen ? kChosen : kNotChosen;
}
}  // namespace

void SettingsPanel::reflect(iw::FieldList<SettingsPanel>& f) {
  f.field("email", &SettingsPanel::email)
      .field("subject", &SettingsPanel::subject)
      .field("body", &SettingsPanel::body)
      .field("privacyLink", &SettingsPanel::privacyLink)
      .field("_UIRoot", &SettingsPanel::_UIRoot)
      .field("Sound", &SettingsPanel::Sound)
      .field("Music", &SettingsPanel::Music)
      .field("Sound_child_Img", &SettingsPanel::Sound_child_Img)
      .field("Music_child_Img", &SettingsPanel::Music_child_Img)
      .field("OnImage", &SettingsPanel::OnImage)
      .field("OffImage", &SettingsPanel::OffImage)
      .field("lowQualityImage", &SettingsPanel::lowQualityImage)
      .field("mediumQualityImage", &SettingsPanel::mediumQualityImage)
      .field("highQualityImage", &SettingsPanel::highQualityImage)
      .field("otherCams", &SettingsPanel::otherCams)
      .field("smoothMouse", &SettingsPanel::smoothMouse)
      .method("Show", &SettingsPanel::Show)
      .method("Hide", &SettingsPanel::Hide)
      .method("ChangeSensitivity", &SettingsPanel::ChangeSensitivity)
      .method("OnSoundBtnClick", &SettingsPanel::OnSoundBtnClick)
      .method("OnMusicBtnClick", &SettingsPanel::OnMusicBtnClick)
      .method("SetLowQuality", &SettingsPanel::SetLowQuality)
      .method("SetMediumQuality", &SettingsPanel::SetMediumQuality)
      .method("SetHighQuality", &SettingsPanel::SetHighQuality)
      .method("SendEmail", &SettingsPanel::SendEmail)
      .method("OnPrivacyYesClick", &SettingsPanel::OnPrivacyYesClick);
}

void SettingsPanel::awake() {
  // A copy made with a later scene hands the panel that stays that scene's cameras before it goes:
  // the ones the panel was made with went with their scene.
  if (_instance && _instance.get() != this) _instance->otherCams = otherCams;
  // The cameras are handed over before this claim, while this copy still has them to give. Only
  // the object that wins the claim is marked to outlive scene loads.
  if (iw::claimSingleInstance(_instance, *this)) engine().markSurviveSceneLoads(gameObject());
}

void SettingsPanel::onEnable() {
  // Set without notifying, so that filling in the stored value does not count as a change by the
  // player. With nothing stored, 0.4 / 3 puts the slider at about 0.13.
  if (smoothMouse) {
    smoothMouse->setValueWithoutNotify(
        engine().prefs().getFloat(GameConfiguration::TouchSmoothKey, kDefaultSensitivity) / kSensitivityScale);
  }
  setCamerasOn(false);
  SetSprites();
}

void SettingsPanel::onDisable() { setCamerasOn(true); }

void SettingsPanel::setCamerasOn(bool on) {
  for (const auto& camera : otherCams) {
    if (camera) camera->setEnabled(on);
  }
  // The menu would switch its own background cameras back on every frame otherwise.
  MainMenuController::CamsAreoff = !on;
}

void SettingsPanel::Show() {
  if (_UIRoot) _UIRoot->setActive(true);
  // Drawn just before the top bar, so the bar stays on top of the dialog.
  if (auto bar = TopBarGameplay::Instance()) transform().setSiblingIndex(bar->transform().siblingIndex() - 1);
  // Repeats the drawing done in onEnable, which does not run again for a panel that is already
  // enabled.
  SetSprites();
}

void SettingsPanel::Hide() {
  OrbelSoundManager::Click();
  if (_UIRoot) _UIRoot->setActive(false);
}

void SettingsPanel::SetSprites() {
  auto sound = OrbelSoundManager::Instance();
  if (!sound) return;
  showSwitch(Sound_child_Img, sound->isSoundON() ? OnImage : OffImage);
  showSwitch(Music_child_Img, sound->isMusicON() ? OnImage : OffImage);
}

void SettingsPanel::ChangeSensitivity() {
  if (smoothMouse) {
    // The reverse of the division in onEnable: a slider at 0.5 stores 1.5, which shows as 0.5 the
    // next time.
    GameConfiguration::SetFloatKeyValue(GameConfiguration::TouchSmoothKey, smoothMouse->value() * kSensitivityScale);
  }
}

void SettingsPanel::OnSoundBtnClick() {
  auto sound = OrbelSoundManager::Instance();
  if (!sound) return;
  // Read before the change, so it holds the old state and the picture takes the opposite one. The
  // click is asked for last, when the new setting already applies.
  const bool on = sound->isSoundON();
  sound->setSoundValue(on ? 0 : 1);
  showSwitch(Sound_child_Img, on ? OffImage : OnImage);
  sound->PlayBtnClickSound();
}

void SettingsPanel::OnMusicBtnClick() {
  auto sound = OrbelSoundManager::Instance();
  if (!sound) return;
  if (sound->isMusicON()) {
    sound->setMusicValue(0);
    showSwitch(Music_child_Img, OffImage);
    sound->StopBgMusic();
  } else {
    sound->setMusicValue(1);
    showSwitch(Music_child_Img, OnImage);
    sound->PlayBGMusic("Main Menu Music");
    // The volume is set after the track is started, and only if the manager has a music source.
    if (sound->_audioSourceMusic) sound->_audioSourceMusic->volume = kMusicVolume;
  }
}

// The three tests exclude each other, so one image at most is lit. Levels count from 1 here and
// from 0 in the engine: level 3 lights the high image, is stored as 3 and reaches the engine as 2.
void SettingsPanel::setQuality(int level) {
  tint(lowQualityImage, level == 1);
  tint(mediumQualityImage, level == 2);
  tint(highQualityImage, level == 3);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::QualityLevelKey, level);
  engine().application().setQualityLevel(level - 1);
  OrbelSoundManager::Click();
}

void SettingsPanel::SendEmail() { engine().application().openURL(iw::url::mailto(email, subject, body)); }

void SettingsPanel::OnPrivacyYesClick() {
  OrbelSoundManager::Click();
  engine().application().openURL(privacyLink);
}
