/*
 * Advances an engine by whole simulated frames, for a span of time or until its web requests are
 * answered.
 */
#include "support/Frames.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/WebRequests.h"

namespace iw::test {

void runFor(Engine& engine, double seconds, double delta) {
  // The small allowance stops rounding from adding a frame: 6 s at 0.05 s gives 120, not 121.
  auto frames = static_cast<long>(std::ceil((seconds - 1e-9) / delta));
  for (long i = 0; i < frames; ++i) engine.tick(delta);
}

void settleWebRequests(Engine& engine, int maxFrames) {
  for (int i = 0; i < maxFrames && engine.webRequests().pending() > 0; ++i) {
    engine.webRequests().waitForFinished(5.0);
    engine.tick(kFrameDelta);
  }
}

}  // namespace iw::test
