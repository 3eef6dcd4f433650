/*
 * Both factor methods set the engine-wide time scale outright: passing 0.3 gives 0.3, whatever
 * scale was in force before.
 */
#include "combat/TimeScaleController.h"

#include "engine/core/Engine.h"

namespace BulletActionCam {

void TimeScaleController::DecreaseTimeScaleFactor(float value) { engine().setTimeScale(value); }

void TimeScaleController::IncreaseTimeScaleFactor(float value) { engine().setTimeScale(value); }

iw::Routine TimeScaleController::NormalizeTimeScale() {
  engine().setTimeScale(1.0f);
  co_await iw::nextFrame();
}

}  // namespace BulletActionCam
