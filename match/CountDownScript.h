#pragma once
// The five-second countdown that opens a team battle: the game stands still (time scale 0) while
// the text counts 5, 4, 3, 2, 1 in real time, each second with its own clip; then the countdown
// hides itself and shows the versus screen.
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Text.h"

class CountDownScript : public iw::Behaviour {
 public:
  static constexpr int kSeconds = 5;

  int timeLeft = kSeconds;  // whole seconds left
  iw::Handle<iw::Text> text;
  std::vector<iw::ClipRef> countDownClips;  // element k plays when k + 1 seconds are left
  iw::Handle<iw::AudioPlayer> audioSource;
  iw::Handle<iw::GameObject> VersusScreen;

  void onEnable() override { reset(); }
  void onDisable() override { reset(); }
  // Starts the count once, before the first frame; showing the object again does not restart it.
  void start() override;

  static void reflect(iw::FieldList<CountDownScript>& f) {
    f.field("text", &CountDownScript::text)
        .field("countDownClips", &CountDownScript::countDownClips)
        .field("audioSource", &CountDownScript::audioSource)
        .field("VersusScreen", &CountDownScript::VersusScreen);
  }

 private:
  void reset();
  void playClip();
  iw::Routine CountDown();
};
