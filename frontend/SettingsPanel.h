#pragma once
// The settings dialog: sound and music switches, graphics quality, touch-look sensitivity, a
// feedback mail and the privacy link. One object survives every scene load; the menu opens it.
// While it is open the background cameras are off.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/world/Camera.h"
#include "engine/world/Sprite.h"

class SettingsPanel : public iw::Behaviour {
 public:
  // The slider shows the stored sensitivity divided by this.
  static constexpr float kSensitivityScale = 3.0f;
  static constexpr float kDefaultSensitivity = 0.4f;
  static constexpr float kMusicVolume = 0.7f;

  static thread_local iw::Handle<SettingsPanel> _instance;
  static iw::Handle<SettingsPanel> Instance() { return _instance; }
  // Shows the registered panel; nothing when there is none.
  static void Open() {
    if (_instance) _instance->Show();
  }

  std::string email, subject, body;
  std::string privacyLink;
  iw::Handle<iw::GameObject> _UIRoot;
  iw::Handle<iw::Button> Sound, Music;
  iw::Handle<iw::Image> Sound_child_Img, Music_child_Img;
  iw::Sprite OnImage, OffImage;
  iw::Handle<iw::Image> lowQualityImage, mediumQualityImage, highQualityImage;
  std::vector<iw::Handle<iw::Camera>> otherCams;
  iw::Handle<iw::Slider> smoothMouse;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  void Show();
  void Hide();
  void SetSprites();
  void ChangeSensitivity();
  void OnSoundBtnClick();
  void OnMusicBtnClick();
  void SetLowQuality() { setQuality(1); }
  void SetMediumQuality() { setQuality(2); }
  void SetHighQuality() { setQuality(3); }
  void SendEmail();
  void OnPrivacyYesClick();

  static void reflect(iw::FieldList<SettingsPanel>& f);

 private:
  // Draws the chosen image white and the others grey, stores `level` (1 to 3) under "QualityLevel"
  // and sets the engine's quality one below it.
  void setQuality(int level);
  void setCamerasOn(bool on);
};
