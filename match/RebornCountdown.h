#pragma once
// The revival counter: counts down from 3 in game time each time it is shown and writes the count
// rounded to a whole number (halves to the even neighbour). It goes on below 0 while it is shown.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Text.h"

class RebornCountdown : public iw::Behaviour {
 public:
  static constexpr float kSeconds = 3.0f;

  float timeLeft = kSeconds;  // seconds of game time
  iw::Handle<iw::Text> text;

  void onEnable() override;
  void start() override { timeLeft = kSeconds; }
  void update() override;

  static void reflect(iw::FieldList<RebornCountdown>& f) { f.field("text", &RebornCountdown::text); }

 private:
  bool shownValid_ = false;  // the text shows `shown_`
  int shown_ = 0;
};
