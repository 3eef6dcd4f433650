/*
 * One endless routine measures and writes the label; onGUI only draws the latest text.
 */
#include "hud/fps3.h"

#include "engine/core/Engine.h"
#include "engine/core/TextFormat.h"

void fps3::start() { startRoutine(FPS()); }

void fps3::onGUI() { engine().gui().label(recc, label, gui1); }

iw::Routine fps3::FPS() {
  engine().gui().depth = 2;
  while (true) {
    if (engine().time().timeScale != 1.0f) {
      label = "Pause";
      // This wait runs in scaled time, so at time scale 0 the label stays until the clock runs
      // again.
      co_await iw::seconds(0.5);
      continue;
    }
    co_await iw::seconds(0.1);
    float delta = engine().time().deltaTime;
    if (delta > 0.0f) {  // a frame without time has no rate; keep the last one
      // Only the frame the wait ends on is measured, without averaging: 0.02 s gives 50.
      count = 1.0f / delta;
      label = "FPS :" + iw::text::decimal(iw::text::roundHalfEven(count));
    }
    co_await iw::seconds(0.5);
  }
}
