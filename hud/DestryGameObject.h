#pragma once
// Destroys its own object `destroyTime` seconds of game time after its first frame.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class DestryGameObject : public iw::Behaviour {
 public:
  float destroyTime = 0.0f;

  void start() override;

  static void reflect(iw::FieldList<DestryGameObject>& f) { f.field("destroyTime", &DestryGameObject::destroyTime); }
};
