#pragma once
// The engine's clocks as the game reads them. All times are in seconds.
#include <cstdint>

namespace iw {

struct FrameTime {
  double time = 0.0;          // scaled time since the engine started
  double unscaledTime = 0.0;  // real time since the engine started, as of this frame
  double fixedTime = 0.0;     // scaled time of the last physics step
  float deltaTime = 0.0f;     // scaled duration of this frame (the fixed step inside fixed updates)
  float unscaledDeltaTime = 0.0f;
  float smoothDeltaTime = 0.0f;
  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  std::uint64_t frameCount = 0;
};

}  // namespace iw
