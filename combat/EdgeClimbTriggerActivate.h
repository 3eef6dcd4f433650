#pragma once
// Opens a climb: anything entering this object's trigger enables the climb trigger it guards.
#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/FieldCodecs.h"

class EdgeClimbTriggerActivate : public iw::Behaviour {
 public:
  iw::Handle<iw::BoxCollider> triggerToActivate;

  void onTriggerEnter(iw::Collider& other) override;

  static void reflect(iw::FieldList<EdgeClimbTriggerActivate>& f) {
    f.field("triggerToActivate", &EdgeClimbTriggerActivate::triggerToActivate, iw::kFieldRequired);
  }
};
