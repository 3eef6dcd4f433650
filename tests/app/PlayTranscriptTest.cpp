/*
 * Attaches a transcript to an engine, then opens links and changes the time scale to check the
 * printed lines and their timestamps.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/PlaySession.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "support/LogCapture.h"

namespace iw::test {
namespace {

TEST(PlayTranscriptTest, OpenedLinksArePrintedWithTheScaledTime) {
  Engine engine;
  std::ostringstream out;
  app::printTranscript(engine, out);
  engine.application().openURL("https://example.invalid/store/?id=com.ironwake.game");
  engine.setTimeScale(0.5f);
  // Three ticks of 0.1 s at scale 0.5 advance scaled time by 0.15 s, hence the [0.150] stamp
  // below.
  for (int i = 0; i < 3; ++i) engine.tick(0.1);
  engine.application().openURL("mailto:a@example.invalid?subject=Hi%20there");
  {
    LogCapture quiet;
    // A file: link must leave no line, so the expected transcript ends with the mailto: one.
    engine.application().openURL("file:///etc/passwd");
  }
  EXPECT_EQ(out.str(),
            "[0.000] link https://example.invalid/store/?id=com.ironwake.game\n"
            "[0.000] time scale 0.5\n"
            "[0.150] link mailto:a@example.invalid?subject=Hi%20there\n");
}

}  // namespace
}  // namespace iw::test
