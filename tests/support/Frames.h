#pragma once
// Driving an engine's simulated clock from tests.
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

}  // namespace iw::test
