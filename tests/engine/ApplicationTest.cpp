/*
 * Drives the engine's Application object through link opening, quality, resolution, frame rate,
 * quit and settings, and starts real programs through ProcessLauncher. The fixture swaps the step
 * that starts a program for a recorder, so a test reads the argument lists that would have been
 * launched instead of opening anything. Links pass through openURL, which records them, tells the
 * listeners and, once opening is switched on, hands them to the spawner. The launcher test
 * bypasses that recorder, and the settings test builds an engine of its own from a configuration.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/Settings.h"
#include "engine/platform/Application.h"
#include "engine/platform/ProcessLauncher.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace iw::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

class ApplicationTest : public ::testing::Test {
 protected:
  ApplicationTest() {
    app.setSpawner([this](const std::vector<std::string>& argv) { spawned.push_back(argv); });
  }
  Engine engine;
  // Members are built in declaration order, so the engine has to stay above this reference into
  // it.
  Application& app = engine.application();
  std::vector<std::vector<std::string>> spawned;
};

// The first link is opened while opening is still off, so it turns up in openedLinks and with the
// listener but not in spawned.
TEST_F(ApplicationTest, LinksAreRecordedAndHeardButSpawnedOnlyWhenOpeningIsOn) {
  std::vector<std::string> heard;
  app.addLinkListener([&](const std::string& link) { heard.push_back(link); });
  EXPECT_TRUE(app.openURL("https://example.invalid/a?b=1"));
  EXPECT_THAT(spawned, IsEmpty());

  app.setLinkOpening(true);
  // Shell characters are allowed in a link as long as it holds no raw space or control character;
  // the space here is written %20.
  const std::string hostile = "https://example.invalid/?q=$(reboot)&x=`id`;rm%20-rf|'\"";
  EXPECT_TRUE(app.openURL(hostile));
  EXPECT_TRUE(app.openURL("mailto:a@b?subject=x"));
  EXPECT_THAT(app.openedLinks(), ElementsAre("https://example.invalid/a?b=1", hostile, "mailto:a@b?subject=x"));
  EXPECT_EQ(heard, app.openedLinks());
  // The link is one argument of its own, passed through untouched.
  EXPECT_THAT(spawned, ElementsAre(ElementsAre("xdg-open", hostile), ElementsAre("xdg-open", "mailto:a@b?subject=x")));
}

TEST_F(ApplicationTest, LinksOfOtherSchemesOrWithUnencodedTextAreRefused) {
  app.setLinkOpening(true);
  LogCapture log;
  // Nine texts: schemes that are not accepted, leading dashes, no scheme at all, a raw space, a
  // newline, a DEL character and nothing. Each refusal logs one line, hence the count of 9 below.
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "--help", "-https://x", "example.invalid",
                           "https://x/a b", "https://x/\n", "https://x/\x7f", ""}) {
    EXPECT_FALSE(app.openURL(link)) << link;
  }
  EXPECT_THAT(app.openedLinks(), IsEmpty());
  EXPECT_THAT(spawned, IsEmpty());
  EXPECT_EQ(log.lines().size(), 9u);
}

TEST_F(ApplicationTest, TheLauncherStartsProgramsWithoutAShellAndReportsOnesThatCannotStart) {
  TempDir dir;
  ProcessLauncher launcher;
  // "touch" gets the whole text as one file name: no shell splits or expands it.
  std::filesystem::path target = dir / "a b;$(echo c)";
  EXPECT_TRUE(launcher.launch({"touch", target.string()}));
  LogCapture log;
  EXPECT_FALSE(launcher.launch({"/nonexistent/ironwake-opener", "x"}));
  EXPECT_THAT(log.lines(), Contains(Pair(LogLevel::Error, HasSubstr("/nonexistent/ironwake-opener"))));
  // The launched program runs on its own; give it a bounded time to leave its mark.
  for (int i = 0; i < 500 && !std::filesystem::exists(target); ++i) {
    // At most 500 waits of 10 ms, about 5 seconds, before the test gives up.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(std::filesystem::exists(target));
  // Had the name been split at its space, touch would have left a file called "a" here, not the
  // full name.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// The level starts at 3. Of the six calls the second 0 changes nothing and is not heard, 7 is
// clamped to 3 and -3 to 0, which leaves 0, 1, 3, 2, 0.
TEST_F(ApplicationTest, QualityIsClampedAndListenersHearOnlyChanges) {
  EXPECT_THAT(Application::qualityNames(), ElementsAre("Very Low", "Low", "Medium", "High"));
  EXPECT_EQ(app.qualityLevel(), 3);
  std::vector<int> heard;
  app.addQualityListener([&](int level) { heard.push_back(level); });
  for (int level : {0, 0, 1, 7, 2, -3}) app.setQualityLevel(level);
  EXPECT_THAT(heard, ElementsAre(0, 1, 3, 2, 0));
  EXPECT_EQ(app.qualityLevel(), 0);
}

TEST_F(ApplicationTest, ScreenFrameRateAndQuit) {
  EXPECT_EQ(app.targetFrameRate(), Application::kDefaultFrameRate);
  EXPECT_EQ(app.screenSleepTimeout(), Application::kNeverSleep);
  EXPECT_EQ(app.resolution().width, 1920);
  EXPECT_EQ(app.resolution().height, 1080);
  app.setResolution(1280, 720, false);
  LogCapture log;
  // A width of 0 is refused as a whole with one log line: the earlier 1280 stays and the
  // fullscreen flag is not taken over either.
  app.setResolution(0, 720, true);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(app.resolution().width, 1280);
  EXPECT_FALSE(app.resolution().fullscreen);
  EXPECT_FALSE(engine.quitRequested());
  app.quit();
  EXPECT_TRUE(engine.quitRequested());
}

TEST(ApplicationSettingsTest, IdentityAndMemoryComeFromTheSettings) {
  TempDir dir;
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(dir / "settings.json") << R"({"app.version": "2.3.4", "device.memory_mb": 1024})";
  EngineConfig config;
  // The lookup finds nothing for any name, so the values come from the file and from the key=value
  // list.
  config.settings = Settings::load(dir / "settings.json", [](const std::string&) { return std::nullopt; },
                                   {"app.identifier=org.example.test"});
  Engine engine(std::move(config));
  EXPECT_EQ(engine.application().identifier(), "org.example.test");
  EXPECT_EQ(engine.application().version(), "2.3.4");
  EXPECT_EQ(engine.application().deviceMemoryMb(), 1024);
}

}  // namespace
}  // namespace iw::test
