#pragma once
// Where a frame's real delta comes from: a simulated clock (tests, headless play: the same delta
// every frame, as fast as the CPU allows) or the wall clock (a window, or headless play paced to
// real time).
#include <chrono>
#include <functional>

namespace iw {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds of real time since the previous frame.
  virtual double nextFrameDelta() = 0;
};

class SimulatedClock final : public Clock {
 public:
  explicit SimulatedClock(double delta = 1.0 / 60.0) : delta_(delta) {}
  double nextFrameDelta() override { return delta_; }

 private:
  double delta_;
};

// Measures real time between frames. With a target frame rate it first sleeps out what is left of
// the frame, so frames never come faster than that rate.
class WallClock final : public Clock {
 public:
  using Now = std::function<double()>;        // seconds on a steady clock
  using Sleep = std::function<void(double)>;  // sleeps for the given seconds
  explicit WallClock(double targetFrameRate = 60.0, Now now = steadyNow, Sleep sleep = sleepFor);
  double nextFrameDelta() override;

  static double steadyNow();
  static void sleepFor(double seconds);

 private:
  double frameTime_;
  Now now_;
  Sleep sleep_;
  double last_;
};

}  // namespace iw
