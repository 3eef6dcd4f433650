#pragma once
// Turns its object about the world's up axis by the same angle every physics step: `speed`
// degrees per second of step duration, whatever the time scale.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class ItemRotationScript : public iw::Behaviour {
 public:
  int speed = 50;

  void fixedUpdate() override;

  static void reflect(iw::FieldList<ItemRotationScript>& f) { f.field("speed", &ItemRotationScript::speed); }
};
