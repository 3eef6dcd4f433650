#pragma once
// Counts the reward numbers of a result panel up from zero each time the panel is shown: every
// label holds its target as a whole number, clears, waits 0.8 s of real time and then climbs by a
// step chosen from the target every 0.01 s of real time (so a paused game still counts), showing
// the first value past the target for one step before the target itself. The last label's steps
// tick with a typing sound.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Text.h"

class CoinAnimate : public iw::Behaviour {
 public:
  static constexpr float kStepSeconds = 0.01f;  // real time between steps
  static constexpr float kDelaySeconds = 0.8f;  // real time before the first step
  static constexpr const char* kTypingSound = "typewriter-key";

  std::vector<iw::Handle<iw::Text>> texts;
  bool last = false;  // the label being started is the last one and sound is on

  void onEnable() override;

  // The amount added per step for `target`: about 30 steps below 1000, 50 up to 2999, 100 from 3000
  // to 4999 and fewer above; never below 1, so every count ends.
  static int StepFor(int target);

  // One label's count to `amount`, starting on the next frame.
  iw::Routine Reward_Animation(int amount, iw::Handle<iw::Text> text, bool playSound);

  static void reflect(iw::FieldList<CoinAnimate>& f) { f.field("texts", &CoinAnimate::texts); }
};
