#pragma once
// Quits the application `seconds` of real time after its first frame (real time, so that a game
// frozen at time scale 0 still ends).
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace iw {

class QuitAfter : public Behaviour {
 public:
  float seconds = 1.0f;

  void start() override { startRoutine(quitLater()); }
  static void reflect(FieldList<QuitAfter>& f) { f.field("seconds", &QuitAfter::seconds, kSeconds); }

 private:
  Routine quitLater();
};

}  // namespace iw
