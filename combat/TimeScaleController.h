#pragma once
// The holder of the bullet camera's time-scale changes: while the controller holds one, slowing and
// restoring game time take effect.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace BulletActionCam {

class TimeScaleController : public iw::Behaviour {
 public:
  float slowdownLength = 2.0f;  // kept for the scene; nothing reads it

  void DecreaseTimeScaleFactor(float value);
  void IncreaseTimeScaleFactor(float value);
  // Sets normal speed, then waits one frame and ends.
  iw::Routine NormalizeTimeScale();

  static void reflect(iw::FieldList<TimeScaleController>& f) {
    f.field("slowdownLength", &TimeScaleController::slowdownLength)
        .method("DecreaseTimeScaleFactor", &TimeScaleController::DecreaseTimeScaleFactor)
        .method("IncreaseTimeScaleFactor", &TimeScaleController::IncreaseTimeScaleFactor);
  }
};

}  // namespace BulletActionCam
