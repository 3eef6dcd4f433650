/*
 * Runs the connectivity checker and the splash screen against a local HTTP server and watches two
 * outcomes, the retry panel and the time scale. A test first sets `down` or `delayMs`, then lets
 * `runFor` advance simulated frames until a probe is due, or clicks retry to send one at once.
 * `settle` then waits for the answer and ticks the engine so that the scripts react to it.
 * Assertions on the outcome of a probe therefore come after `settle`.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/Settings.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequests.h"
#include "profile/GameConfiguration.h"
#include "startup/Internet_Check_Script.h"
#include "startup/SplashScreen.h"
#include "support/Frames.h"
#include "support/LocalHttpServer.h"

namespace {

using iw::test::LocalHttpServer;
constexpr double kFrame = 1.0 / 60.0;

// A probe target whose answers the test scripts: 503 while `down`, else 204, after `delayMs`.
class ConnectivityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    iw::EngineConfig config;
    // The callback has no value for any name it is asked about, and the last argument points
    // `probe.url` at the local server.
    config.settings =
        iw::Settings::load(iw::Engine::builtInDataDir() / "settings.json",
                           [](const std::string&) { return std::nullopt; }, {"probe.url=" + server.url("/probe")});
    engine = std::make_unique<iw::Engine>(std::move(config));
    panel = &engine->createObject("retryPanel");
    panel->setActive(false);
  }
  void settle() { iw::test::settleWebRequests(*engine); }
  void runFor(double seconds) { iw::test::runFor(*engine, seconds); }
  Internet_Check_Script& checker() {
    iw::GameObject& object = engine->createObject("InternetCheck");
    // Inactive while the component is added and wired, so that activation finds `retryPanel`
    // already set.
    object.setActive(false);
    auto& script = object.addComponent<Internet_Check_Script>();
    script.retryPanel = iw::Handle<iw::GameObject>(panel);
    object.setActive(true);
    return script;
  }

  std::atomic<bool> down{false};
  std::atomic<int> delayMs{0};
  // Declared after `down` and `delayMs`, which its handler reads, and before `engine`: the engine
  // is destroyed first, then the server, then the two values.
  LocalHttpServer server{{{"/probe", [this] {
                             std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
                             return LocalHttpServer::Reply{down ? 503 : 204, "", {}};
                           }}}};
  std::unique_ptr<iw::Engine> engine;
  iw::GameObject* panel = nullptr;
};

TEST_F(ConnectivityTest, AWorkingConnectionKeepsTheGameRunningAndRestoresNormalSpeed) {
  checker();
  engine->tick(kFrame);
  engine->setTimeScale(0.1f);  // slow motion: ten times longer until the probe
  // 100 s of frames at a tenth of the speed make 10 s of game time, enough for the probe to leave.
  // A scale of 1 afterwards shows that its success was handled, since otherwise 0.1 would remain.
  runFor(100.0);
  settle();
  EXPECT_EQ(engine->time().timeScale, 1.0f);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ConnectivityTest, AFailedProbeFreezesTheGameUntilARetrySucceeds) {
  Internet_Check_Script& script = checker();
  down = true;
  runFor(10.1);
  settle();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(engine->time().timeScale, 0.0f);
  script.Retry_Btn_Clicked();  // still down: frozen again
  // The click hides the panel at once, before any answer; the 503 delivered by `settle` brings it
  // back.
  EXPECT_FALSE(panel->activeSelf());
  settle();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(engine->time().timeScale, 0.0f);

  down = false;
  script.OnAlertCompleteHandler(0);
  settle();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(engine->time().timeScale, 1.0f);
  down = true;  // the loop runs again: the next probe 10 s later fails
  runFor(10.1);
  settle();
  EXPECT_TRUE(panel->activeSelf());
}

TEST_F(ConnectivityTest, ASlowProbeNeverHoldsUpAFrame) {
  checker();
  // The delay is real time while the frames are simulated, so the request is still pending when
  // `runFor` returns.
  delayMs = 300;
  runFor(10.1);
  ASSERT_EQ(engine->webRequests().pending(), 1u);
  int frames = 0;
  // The cap ends the loop if the request never finishes.
  while (engine->webRequests().pending() > 0 && frames < 100000) {
    engine->tick(kFrame);
    ++frames;
  }
  EXPECT_GT(frames, 1);  // the game went on while the answer was on its way
  EXPECT_EQ(engine->time().timeScale, 1.0f);
}

TEST_F(ConnectivityTest, TheSplashRetryShowsTheLoadingScreenTwoSecondsAfterASuccess) {
  iw::GameObject& splash = engine->createObject("Splash");
  splash.setActive(false);
  iw::GameObject& image = engine->createObject("SplashImage", &splash.transform());
  iw::GameObject& loading = engine->createObject("LoadingScreen", &splash.transform());
  loading.setActive(false);
  auto& screen = splash.addComponent<SplashScreen>();
  screen._SplashImg = iw::Handle<iw::Image>(&image.addComponent<iw::Image>());
  screen._LoadingScreen = iw::Handle<iw::GameObject>(&loading);
  screen.retryPanel = iw::Handle<iw::GameObject>(panel);
  splash.setActive(true);
  engine->tick(kFrame);
  EXPECT_TRUE(GameConfiguration::isFromSplash);
  EXPECT_EQ(engine->application().targetFrameRate(), 60);
  runFor(2.1);
  ASSERT_TRUE(loading.activeSelf());  // the normal sequence

  // The normal sequence has already run, so both objects are put back by hand to make the effect
  // of the retry visible.
  loading.setActive(false);
  image.setActive(true);
  down = true;
  screen.Retry_Btn_Clicked();
  settle();
  EXPECT_TRUE(panel->activeSelf());
  down = false;
  screen.Retry_Btn_Clicked();
  settle();
  EXPECT_FALSE(panel->activeSelf());
  // 1.9 s and then 0.2 s more bracket the two-second wait.
  runFor(1.9);
  EXPECT_FALSE(loading.activeSelf());
  runFor(0.2);
  EXPECT_TRUE(loading.activeSelf());
  EXPECT_FALSE(image.activeSelf());
}

}  // namespace
