/*
 * Measures the time between frames and sleeps first when a frame ends early.
 */
#include "engine/core/Clock.h"

#include <thread>

namespace iw {

// now_ is declared before last_, so it is ready when last_ calls it.
WallClock::WallClock(double targetFrameRate, Now now, Sleep sleep)
    : frameTime_(targetFrameRate > 0.0 ? 1.0 / targetFrameRate : 0.0),
      now_(std::move(now)),
      sleep_(std::move(sleep)),
      last_(now_()) {}

double WallClock::nextFrameDelta() {
  double elapsed = now_() - last_;
  if (elapsed < frameTime_) {
    sleep_(frameTime_ - elapsed);
  }
  // Read again so the delta includes the real sleep: at 60 frames a second, 10 ms of work asks for
  // about 6.7 ms.
  double current = now_();
  double delta = current - last_;
  last_ = current;
  return delta;
}

double WallClock::steadyNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void WallClock::sleepFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace iw
