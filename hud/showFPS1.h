#pragma once
// A frame-rate text: the reciprocal of a smoothed frame time, rounded up, refreshed every frame.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Text.h"

class showFPS1 : public iw::Behaviour {
 public:
  iw::Handle<iw::Text> fpsText;
  float deltaTime = 0.0f;

  void update() override;

  static void reflect(iw::FieldList<showFPS1>& f) {
    f.field("fpsText", &showFPS1::fpsText).field("deltaTime", &showFPS1::deltaTime);
  }
};
