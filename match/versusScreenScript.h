#pragma once
// The versus screen between the team-battle countdown and the match: it stays up for 4 s of real
// time (the game is still paused), then hides itself.
#include "engine/core/Behaviour.h"

class versusScreenScript final : public iw::Behaviour {
 public:
  static constexpr float kSeconds = 4.0f;

  float timeLeft = kSeconds;  // seconds left

  void start() override;

 private:
  iw::Routine Count();
};
