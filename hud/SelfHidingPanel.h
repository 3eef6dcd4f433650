#pragma once
// A panel that restarts the game clock when shown and hides itself after `timeMax` seconds of game
// time (2.49 s unless `USeEnable` keeps the scene's value). The file is named after what it does:
// its class name differs from ScriptToClose's only in case, and so would the file names.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class scriptToClose : public iw::Behaviour {
 public:
  float timeMax = 2.49f;
  float currentTime = 1.0f;
  bool USeEnable = false;

  void onEnable() override;
  void update() override;

  static void reflect(iw::FieldList<scriptToClose>& f) {
    f.field("timeMax", &scriptToClose::timeMax, iw::kSeconds)
        .field("currentTime", &scriptToClose::currentTime)
        .field("USeEnable", &scriptToClose::USeEnable);
  }
};
