/*
 * Checks the transcript an engine session prints in its text, JSON and quiet styles. Each test
 * attaches printTranscript to a new engine, then opens links, changes the time scale or ticks by
 * fixed steps, and compares the collected output. The stamps are in scaled game time, so the
 * expected numbers follow from the ticks and from the scale in force during each.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/session/PlaySession.h"
#include "app/session/TranscriptWriter.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

namespace iw::test {
namespace {

TEST(PlayTranscriptTest, OpenedLinksArePrintedWithTheScaledTime) {
  Engine engine;
  std::ostringstream out;
  app::printTranscript(engine, out);
  engine.application().openURL("https://example.invalid/store/?id=com.ironwake.game");
  engine.setTimeScale(0.5f);
  // Three ticks of 0.1 at half speed add 0.15, which is the stamp of the second link.
  for (int i = 0; i < 3; ++i) engine.tick(0.1);
  engine.application().openURL("mailto:a@example.invalid?subject=Hi%20there");
  {
    LogCapture quiet;
    // A file link must leave no line in the transcript, unlike the web and mail links.
    engine.application().openURL("file:///etc/passwd");
  }
  EXPECT_EQ(out.str(),
            "[0.000] link https://example.invalid/store/?id=com.ironwake.game\n"
            "[0.000] time scale 0.5\n"
            "[0.150] link mailto:a@example.invalid?subject=Hi%20there\n");
}

// A panel that stops the clock, shown in the frame before the stop or in the same one; a thing in
// the world shown in that frame too (the weapon put in the player's hands) is no panel.
TEST(PlayTranscriptTest, AStoppedClockIsAPauseNamedByItsPanel) {
  Engine engine;
  std::ostringstream out;
  app::printTranscript(engine, out);
  GameObject& weapon = engine.createObject("Auto Pistol");
  GameObject& panel = engine.createObject("PausePanel");
  // This component is what sets the panel apart from the weapon, which has none.
  panel.addComponent<RectTransform>();
  // Both start hidden, so switching them on later counts as being shown in that frame.
  weapon.setActive(false);
  panel.setActive(false);
  engine.tick(0.3);
  weapon.setActive(true);
  panel.setActive(true);
  engine.tick(0.1);
  engine.setTimeScale(0.0f);
  // Game time stands still at 0.4 during these ticks, so the pause and the resume carry the same
  // stamp.
  for (int i = 0; i < 3; ++i) engine.tick(0.1);
  engine.setTimeScale(1.0f);
  // Stopped and going again within one frame: no pause to tell.
  engine.setTimeScale(0.0f);
  engine.setTimeScale(1.0f);
  engine.tick(0.1);
  engine.setTimeScale(0.0f);  // nothing shown: a pause without a panel
  engine.tick(0.1);
  engine.tick(0.1);
  // Leaving a pause at a speed other than 1 gives two lines, the resume and the new scale; the
  // earlier return to 1 gave just the resume.
  engine.setTimeScale(0.1f);
  EXPECT_EQ(out.str(),
            "[0.400] paused: PausePanel\n"
            "[0.400] resumed\n"
            "[0.500] paused\n"
            "[0.500] resumed\n"
            "[0.500] time scale 0.1\n");
}

// The same three events go through both styles. Quiet keeps the result and drops the link and the
// death.
TEST(PlayTranscriptTest, JsonAndQuietCarryTheSameFacts) {
  for (app::TranscriptStyle style : {app::TranscriptStyle::Json, app::TranscriptStyle::Quiet}) {
    Engine engine;
    std::ostringstream out;
    app::printTranscript(engine, out, {.withAudio = false, .trace = {}, .style = style});
    app::TranscriptWriter& writer = app::TranscriptWriter::of(engine);
    engine.application().openURL("https://example.invalid/a?b=\"c\"");
    engine.tick(0.25);
    engine.note("death", "Player side=1");
    // The text is what the quiet style prints, while JSON takes the separate fields and leaves the
    // text out. The death noted above has no fields, so JSON puts its words under "text".
    writer.write("result", "result mode=waves won", {{"mode", "waves"}, {"seconds", 2.5}});
    if (style == app::TranscriptStyle::Quiet) {
      EXPECT_EQ(out.str(), "[0.250] result mode=waves won\n");
      continue;
    }
    std::istringstream lines(out.str());
    std::vector<nlohmann::json> parsed;
    // Every line must parse as a JSON document by itself.
    for (std::string line; std::getline(lines, line);) parsed.push_back(nlohmann::json::parse(line));
    // Stops the test on a wrong count, before the entries are indexed below.
    ASSERT_EQ(parsed.size(), 3u) << out.str();
    // Comparing parsed values ignores key order and spacing, and the quotes inside the link show
    // that escaping survives the round trip.
    EXPECT_EQ(parsed[0],
              nlohmann::json::parse(R"({"time":0,"event":"link","url":"https://example.invalid/a?b=\"c\""})"));
    EXPECT_EQ(parsed[1], nlohmann::json::parse(R"({"time":0.25,"event":"death","text":"Player side=1"})"));
    EXPECT_EQ(parsed[2], nlohmann::json::parse(R"({"time":0.25,"event":"result","mode":"waves","seconds":2.5})"));
  }
}

}  // namespace
}  // namespace iw::test
