#pragma once
// A fill bar that grows from empty each time it is shown, at 1.5 of its length per second of game
// time, and stops at the last value below `Amount`.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Image.h"

class BarAnim : public iw::Behaviour {
 public:
  static constexpr float kFillPerSecond = 1.5f;

  float Amount = 0.0f;  // the fill to reach, 0 to 1
  iw::Handle<iw::Image> Fill;

  void onEnable() override;
  void update() override;

  static void reflect(iw::FieldList<BarAnim>& f) {
    f.field("Amount", &BarAnim::Amount).field("Fill", &BarAnim::Fill, iw::kFieldRequired);
  }

 private:
  float currentFill = 0.0f;
};
