#pragma once
// Calls what the scene wires to `onStep` every physics step while this behaviour is active: the
// scene's way of driving a per-step operation (a level's time limit) that nothing else calls.
#include "engine/core/Behaviour.h"
#include "engine/scene/SceneEvent.h"

class FixedStepEvents : public iw::Behaviour {
 public:
  iw::SceneEvent<> onStep;

  void fixedUpdate() override { onStep.invoke(); }

  static void reflect(iw::FieldList<FixedStepEvents>& f) { f.field("onStep", &FixedStepEvents::onStep); }
};
