#pragma once
// The in-match pause and options panel: Home, Replay, Resume and Next (each puts the game clock
// back to 1 before leaving the pause), the sound and music switches, the target-assist switch and
// the look-sensitivity slider. Every reference is optional: a panel without one skips its step.
#include <string>

#include "combat/SmoothMouseLook.h"
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/world/Sprite.h"

class GamePlayPanel : public iw::Behaviour {
 public:
  // The match music a switch turned on plays, and its volume.
  static constexpr const char* kGameplayMusic = "Gameplay Music";
  static constexpr float kGameplayMusicVolume = 0.33f;

  iw::Handle<iw::GameObject> buttons, heading, next_Btn, retry_Btn;
  iw::Handle<iw::Button> HomeBtn, ReplayBtn, resumeBtn, nextBtn;
  iw::Handle<iw::Image> SoundImg, MusicImg, ToggleImg;
  iw::Sprite On, Off;
  iw::Handle<iw::GameObject> TargetAssist;
  iw::Handle<iw::Slider> SmoothMouseSlider;
  iw::Handle<SmoothMouseLook> TouchPadFar;

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;

  void OnHomeBtnClick();
  void OnReplayBtnCLick();
  void OnResumeBtnClick();
  void OnNextBtnClick();
  void MusicOnOff();
  void SoundOnOff();
  void ToggleAutoFire();
  void ChangetouchSmoothValue();

  bool assistOn() const { return isAssist; }

  static void reflect(iw::FieldList<GamePlayPanel>& f) {
    f.field("buttons", &GamePlayPanel::buttons)
        .field("heading", &GamePlayPanel::heading)
        .field("next_Btn", &GamePlayPanel::next_Btn)
        .field("retry_Btn", &GamePlayPanel::retry_Btn)
        .field("HomeBtn", &GamePlayPanel::HomeBtn)
        .field("ReplayBtn", &GamePlayPanel::ReplayBtn)
        .field("resumeBtn", &GamePlayPanel::resumeBtn)
        .field("nextBtn", &GamePlayPanel::nextBtn)
        .field("SoundImg", &GamePlayPanel::SoundImg)
        .field("MusicImg", &GamePlayPanel::MusicImg)
        .field("ToggleImg", &GamePlayPanel::ToggleImg)
        .field("On", &GamePlayPanel::On)
        .field("Off", &GamePlayPanel::Off)
        .field("TargetAssist", &GamePlayPanel::TargetAssist)
        .field("SmoothMouseSlider", &GamePlayPanel::SmoothMouseSlider)
        .field("TouchPadFar", &GamePlayPanel::TouchPadFar)
        .method("OnHomeBtnClick", &GamePlayPanel::OnHomeBtnClick)
        .method("OnReplayBtnCLick", &GamePlayPanel::OnReplayBtnCLick)
        .method("OnResumeBtnClick", &GamePlayPanel::OnResumeBtnClick)
        .method("OnNextBtnClick", &GamePlayPanel::OnNextBtnClick)
        .method("MusicOnOff", &GamePlayPanel::MusicOnOff)
        .method("SoundOnOff", &GamePlayPanel::SoundOnOff)
        .method("ToggleAutoFire", &GamePlayPanel::ToggleAutoFire)
        .method("ChangetouchSmoothValue", &GamePlayPanel::ChangetouchSmoothValue);
  }

 private:
  // Calls `handler` on each press of `button`, when there is one.
  // The picture of a switch that is on or off.
  void showSwitch(const iw::Handle<iw::Image>& image, bool on) const;
  // The click and game time 1 again.
  void resumeTime();
  // Out of the match: resumeTime, housekeeping, then the load of `sceneName` at the frame's end.
  void leaveFor(const std::string& sceneName);

  bool isAssist = true;
};
