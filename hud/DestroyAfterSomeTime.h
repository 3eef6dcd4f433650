#pragma once
// Destroys its own object `TimeToDestroy` seconds of game time after its first frame.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class DestroyAfterSomeTime : public iw::Behaviour {
 public:
  float TimeToDestroy = 0.0f;

  void start() override;

  static void reflect(iw::FieldList<DestroyAfterSomeTime>& f) {
    f.field("TimeToDestroy", &DestroyAfterSomeTime::TimeToDestroy);
  }
};
