#pragma once
// Driving an engine's simulated clock from tests, and engines whose random draws are seeded.
#include <cstdint>

#include "engine/core/EngineConfig.h"

namespace iw {
class Engine;
}

namespace iw::test {

inline constexpr double kFrameDelta = 1.0 / 60.0;

// Ticks frames of `delta` until `seconds` of real time have passed (a whole number of frames, the
// last one reaching or passing the mark).
void runFor(Engine& engine, double seconds, double delta = kFrameDelta);
// Ticks until no web request is pending, waiting for the network before each frame; at most
// `maxFrames` frames.
void settleWebRequests(Engine& engine, int maxFrames = 100);
// The default engine configuration with its random generator seeded by `seed`.
inline EngineConfig seededConfig(std::uint64_t seed) {
  EngineConfig config;
  config.seed = seed;
  return config;
}

}  // namespace iw::test
