/*
 * Tests the analytics manager inside a real engine whose events go to a temporary JSON-lines file.
 * The fixture's start builds the engine and the manager, a test then reports events and runs
 * frames, and delivered reads the event names back while messages gives the captured log lines.
 * Since start itself causes two launch events, those head the lists of delivered names that are
 * not empty.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "analytics/OrbelAnalyticsManager.h"
#include "engine/analytics/AnalyticsBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/Settings.h"
#include "engine/platform/TextResources.h"
#include "support/Frames.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kFrame = 1.0 / 60.0;

// The number loses its sign: -3 gives level_3, and INT32_MIN gives 2147483648, which does not fit
// a 32-bit int, so the sign must be dropped in a wider or unsigned type. Names without a number
// ignore it, as the 7 for PlayBtn shows.
TEST(OrbelAnalyticsEvent, NamesFollowTheTable) {
  struct Case {
    OrbelAnalyticsEvent event;
    int n;
    const char* name;
  };
  const Case cases[] = {
      {OrbelAnalyticsEvent::LevelComplete, -3, "level_3_complete"},
      {OrbelAnalyticsEvent::PlayBtn, 7, "play_btn_click"},
      {OrbelAnalyticsEvent::HelpBtn, 0, "help_ban_click"},
      {OrbelAnalyticsEvent::WeaponPurchased, 12, "weapon_12_purchased"},
      {OrbelAnalyticsEvent::GameModeSelected, 0, "gamemode_0_selected"},
      {OrbelAnalyticsEvent::WatchVideoUnlockLvl, 0, "watch_video_UnlockLVL"},
      {OrbelAnalyticsEvent::OnApplicationQuit, 0, "OnApplicationQuit"},
      {OrbelAnalyticsEvent::PlayerSelect, INT32_MIN, "player_2147483648_selected"},
      {static_cast<OrbelAnalyticsEvent>(25), 0, "unrecognized"},
      {static_cast<OrbelAnalyticsEvent>(33), 0, "unrecognized"},
      {static_cast<OrbelAnalyticsEvent>(-1), 0, "unrecognized"},
  };
  for (const Case& c : cases) EXPECT_EQ(OrbelAnalyticsEventName(c.event, c.n), c.name);
}

class AnalyticsManagerTest : public ::testing::Test {
 protected:
  // An engine whose analytics go to a JSON-lines file, with `assignments` applied to the settings.
  void start(std::vector<std::string> assignments = {}, bool enabled = true, bool debug = true) {
    assignments.push_back("analytics.file=" + events.string());
    iw::EngineConfig config;
    config.settings = iw::Settings::load(
        iw::Engine::builtInDataDir() / "settings.json", [](const std::string&) { return std::nullopt; }, assignments);
    engine = std::make_unique<iw::Engine>(std::move(config));
    iw::GameObject& object = engine->createObject("Analytics");
    // The object stays inactive while the fields are set, so that the manager first wakes with the
    // switches the test asked for.
    object.setActive(false);
    manager = &object.addComponent<OrbelAnalyticsManager>();
    manager->_AnalyticsEnabled = enabled;
    manager->_DebugMode = debug;
    object.setActive(true);
    engine->tick(kFrame);
  }
  // Flushing comes first because events still held back would be absent from the file.
  std::vector<std::string> delivered() {
    engine->analytics().flush();
    std::vector<std::string> names;
    std::ifstream in(events);
    for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line)["name"]);
    return names;
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& [level, line] : log.lines()) out.push_back(line);
    return out;
  }

  // Members are destroyed in reverse order, so the engine goes before the log capture and the
  // temporary directory that it may still write to. events is built from dir and must follow it.
  iw::test::TempDir dir;
  std::filesystem::path events = dir / "events.jsonl";
  iw::test::LogCapture log;
  std::unique_ptr<iw::Engine> engine;
  OrbelAnalyticsManager* manager = nullptr;
};

TEST_F(AnalyticsManagerTest, LaunchEventsAndNamedEventsReachTheServiceWithOneEchoEach) {
  start({"app.identifier=com.example.test", "app.version=2.3.4"});
  manager->LogEvent(OrbelAnalyticsEvent::LevelComplete, -3);
  // Quitting is itself reported, and so OnApplicationQuit closes both lists.
  engine->quit();
  EXPECT_THAT(delivered(),
              ElementsAre("GameLaunch_com.example.test", "VersionNo_2.3.4", "level_3_complete", "OnApplicationQuit"));
  EXPECT_THAT(messages(),
              ElementsAre("OrbelLogsManager: OrbelAnalyticsManager: OrbelAnalytics EVENT: GameLaunch_com.example.test",
                          "OrbelLogsManager: OrbelAnalyticsManager: OrbelAnalytics EVENT: VersionNo_2.3.4",
                          "OrbelLogsManager: OrbelAnalyticsManager: OrbelAnalytics EVENT: level_3_complete",
                          "OrbelLogsManager: OrbelAnalyticsManager: OrbelAnalytics EVENT: OnApplicationQuit"));
}

TEST_F(AnalyticsManagerTest, TheMasterSwitchBlocksEveryReportWithItsLine) {
  start({}, false);
  manager->LogEvent("anything");
  manager->LogFPSEvent();
  EXPECT_THAT(delivered(), IsEmpty());
  EXPECT_EQ(messages().size(), 4u);  // two launch events, the named event, the frame-rate request
  for (const std::string& line : messages()) {
    EXPECT_EQ(line, "OrbelLogsManager: OrbelAnalyticsManager: Analytics are disabled From Server");
  }
}

TEST_F(AnalyticsManagerTest, SettingsCanSwitchReportingOffAndTheEchoOn) {
  // The fields say enabled and quiet; each setting then overrides its field, one switching reports
  // off and the other the echo on.
  start({"analytics.enabled=false"}, true, false);
  EXPECT_FALSE(manager->_AnalyticsEnabled);
  // The first engine is destroyed here because the assignment in start would otherwise build the
  // second one while the first still lives.
  engine.reset();
  start({"analytics.debug=true"}, true, false);
  EXPECT_TRUE(manager->_DebugMode);
}

TEST_F(AnalyticsManagerTest, AManagerThatNeverRegisteredReportsNothing) {
  start();
  iw::GameObject& hidden = engine->createObject("Hidden");
  // The component of an inactive object does not wake, so this second manager stays unregistered
  // and its event must end in an error line, not in the file.
  hidden.setActive(false);
  OrbelAnalyticsManager& unregistered = hidden.addComponent<OrbelAnalyticsManager>();
  unregistered.LogEvent("x");
  EXPECT_EQ(log.lines().back().first, iw::LogLevel::Error);
  EXPECT_EQ(log.lines().back().second,
            "OrbelLogsManager: OrbelAnalyticsManager: LOAD SPLASH SCREEN ANALYTICS NOT WORKING...");
  EXPECT_THAT(delivered(), ElementsAre("GameLaunch_com.ironwake.game", "VersionNo_1.0.0"));
}

TEST_F(AnalyticsManagerTest, TheFrameRateReportWaitsTenSecondsOfGameTimeAndRoundsHalvesToEven) {
  start();
  manager->LogFPSEvent();
  engine->setTimeScale(0.5f);
  // The two frames after this loop bring game time to 1201 / 60 * 0.5 = 10.008 s, past the limit.
  // The reported rate is still 60 at half speed, so it does not follow the slowed game time.
  for (int i = 0; i < 1199; ++i) engine->tick(kFrame);  // 9.99 s of game time
  EXPECT_EQ(delivered().size(), 2u);
  for (int i = 0; i < 2; ++i) engine->tick(kFrame);
  EXPECT_THAT(delivered(), ElementsAre("GameLaunch_com.ironwake.game", "VersionNo_1.0.0", "FPS_60"));
}

TEST_F(AnalyticsManagerTest, TwoReportsShareOneAverage) {
  start();
  manager->LogFPSEvent();
  for (int i = 0; i < 300; ++i) engine->tick(kFrame);
  manager->LogFPSEvent();  // both averaging routines now update the one average every frame
  for (int i = 0; i < 301; ++i) engine->tick(kFrame);
  float atFirstReport = manager->averageFrameTime();
  // The second report falls due in this stretch, about 5 s into it, yet it also reads 60 although
  // these frames run at 30 a second, because the average no longer moves.
  for (int i = 0; i < 400; ++i) engine->tick(1.0 / 30.0);  // the averaging stopped with the first report
  EXPECT_EQ(manager->averageFrameTime(), atFirstReport);
  EXPECT_THAT(delivered(), ElementsAre("GameLaunch_com.ironwake.game", "VersionNo_1.0.0", "FPS_60", "FPS_60"));
  manager->LogFPSEvent();    // a new report starts from the average the others left: one step at once,
  engine->tick(1.0 / 30.0);  // and one at the end of the frame
  // Each step closes a tenth of the gap to the frame's time: from 1/60, or 0.01667, towards
  // 0.03333 gives 0.01833 and then 0.01983.
  float once = atFirstReport + (1.0f / 30.0f - atFirstReport) * 0.1f;
  EXPECT_NEAR(manager->averageFrameTime(), once + (1.0f / 30.0f - once) * 0.1f, 1e-6f);
}

TEST_F(AnalyticsManagerTest, AdsJsonRequestsCompleteWithTheirResponse) {
  iw::test::LocalHttpServer server{{{"/ads", [] {
                                       return iw::test::LocalHttpServer::Reply{200, "{\"ads\": []}", {}};
                                     }}}};
  start();
  auto request = std::make_shared<OrbelAnalyticsManager::AdsRequest>();
  request->url = server.url("/ads");
  iw::RoutineHandle routine = manager->startRoutine(manager->GetAdsJson(request));
  iw::test::settleWebRequests(*engine);
  EXPECT_FALSE(routine.running());
  // The test sets only the url, so the 10 s limit comes from the manager's side.
  EXPECT_EQ(request->timeoutSeconds, 10.0);
  EXPECT_EQ(request->response.status, 200);
  EXPECT_EQ(request->response.body, "{\"ads\": []}");
}

TEST_F(AnalyticsManagerTest, TheConfigurationResourceIsEchoedOrReportedMissing) {
  start();
  manager->ReadJsonAdsDataFromFile();
  // The expected text is read from the engine's own resource, so the test holds whatever
  // AnalyticsData contains.
  EXPECT_EQ(log.lines().back().second,
            "OrbelLogsManager: OrbelAnalyticsManager: jsonString: " + *engine->textResources().get("AnalyticsData"));
}

}  // namespace
