#pragma once
// Sends back what falls into a 2D trigger: an object whose 2D collider enters it is moved to the
// respawn point's position.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class Respawn : public iw::Behaviour {
 public:
  iw::Handle<iw::GameObject> RespawnNode;

  void onTriggerEnter(iw::Collider& other) override;

  static void reflect(iw::FieldList<Respawn>& f) { f.field("RespawnNode", &Respawn::RespawnNode, iw::kFieldRequired); }
};
