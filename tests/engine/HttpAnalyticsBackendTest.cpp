// The HTTP backend against a collector on 127.0.0.1: the body it posts, how it batches, what it does
// with each kind of answer, a collector that is down or hangs, a full queue, and shutdown.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/analytics/HttpAnalyticsBackend.h"
#include "engine/core/Log.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestCollector.h"

namespace iw {
namespace {
using namespace std::chrono_literals;
using test::TestCollector;

// A hang guard for what must end on its own, not a speed bound.
constexpr auto kHangGuard = 10s;

// Settings that post only when flushed or full, and retry at once.
HttpAnalyticsSettings quick() {
  HttpAnalyticsSettings settings;
  settings.batchDelay = 1h;
  settings.initialBackoff = 5ms;
  settings.maxBackoff = 20ms;
  settings.outboxInterval = 20ms;
  return settings;
}

// Credentials and a query key that must never show in the log.
std::string secretUrl(int port) {
  return "http://player:hunter2@127.0.0.1:" + std::to_string(port) + "/events?key=s3cret";
}

std::vector<std::string> names(std::size_t count, const char* prefix = "E") {
  std::vector<std::string> result;
  for (std::size_t i = 0; i < count; ++i) result.push_back(prefix + std::to_string(i));
  return result;
}

void sendAll(HttpAnalyticsBackend& backend, const std::vector<std::string>& eventNames) {
  for (std::size_t i = 0; i < eventNames.size(); ++i) backend.send({eventNames[i], 0.5 * static_cast<double>(i), {}});
}

// Polls `condition` every 5 ms, at most 2000 times, and says whether it came true.
template <class Condition>
bool eventually(Condition condition) {
  for (int i = 0; i < 2000; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(5ms);
  }
  return condition();
}

// Destroys `backend` and says how long that took.
std::chrono::steady_clock::duration timeDestruction(std::unique_ptr<HttpAnalyticsBackend>& backend) {
  const auto start = std::chrono::steady_clock::now();
  backend.reset();
  return std::chrono::steady_clock::now() - start;
}

class HttpAnalyticsBackendTest : public ::testing::Test {
 protected:
  std::vector<std::string> log() const { return capture_.texts(); }

  void expectNoSecretLogged() const {
    for (const std::string& line : log()) {
      for (const char* secret : {"hunter2", "player", "s3cret", "/events"}) {
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
      }
    }
  }

  test::LogCapture capture_;
};

TEST_F(HttpAnalyticsBackendTest, PostsTheClientAndTheEventsInOrderAsJson) {
  TestCollector collector;
  HttpAnalyticsBackend backend(collector.url(), "ironwake.test-7f3a", quick());
  backend.send({"Game_Launch", 0.0, {}});
  backend.send({"SP_EP_1_lvl_3_complt", 12.5, {{"stars", "3"}}});
  backend.flush();
  ASSERT_TRUE(collector.waitForAccepted(2));

  const std::vector<TestCollector::Request> requests = collector.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].contentType, "application/json");
  EXPECT_EQ(requests[0].body, nlohmann::json::parse(R"({
    "client": "ironwake.test-7f3a",
    "events": [
      {"name": "Game_Launch", "t": 0.0},
      {"name": "SP_EP_1_lvl_3_complt", "t": 12.5, "params": {"stars": "3"}}
    ]
  })"));
  ASSERT_TRUE(eventually([&] { return backend.stats().pending == 0; }));
  EXPECT_EQ(backend.stats().sent, 2u);
}

TEST_F(HttpAnalyticsBackendTest, SplitsManyEventsIntoFullBatchesAndFlushesTheRest) {
  TestCollector collector;
  HttpAnalyticsSettings settings = quick();
  settings.maxBatch = 10;
  HttpAnalyticsBackend backend(collector.url(), "c", settings);
  sendAll(backend, names(25));
  ASSERT_TRUE(collector.waitForAccepted(20));
  backend.flush();
  ASSERT_TRUE(collector.waitForAccepted(25));

  EXPECT_EQ(collector.acceptedNames(), names(25));
  EXPECT_EQ(collector.acceptedBatchSizes(), (std::vector<std::size_t>{10, 10, 5}));
}

TEST_F(HttpAnalyticsBackendTest, PartialBatchLeavesAfterTheBatchDelayWithoutAFlush) {
  TestCollector collector;
  HttpAnalyticsSettings settings = quick();
  settings.batchDelay = 20ms;
  HttpAnalyticsBackend backend(collector.url(), "c", settings);
  sendAll(backend, names(3));
  ASSERT_TRUE(collector.waitForAccepted(3));
  EXPECT_EQ(collector.acceptedNames(), names(3));
}

// The collector answers the first post with `status`, then 200. Event A goes first; B is sent while
// A's post is under way, so a retry may carry both, and a refusal drops A alone.
TEST_F(HttpAnalyticsBackendTest, RetriesBusyAndFailingCollectorsAndDropsRefusedBatches) {
  struct Case {
    int status;
    bool retried;
  };
  const Case cases[] = {{503, true}, {500, true}, {429, true}, {400, false}, {404, false}, {301, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    TestCollector collector;
    collector.answerWith({c.status});
    HttpAnalyticsBackend backend(collector.url(), "c", quick());
    backend.send({"A", 1.0, {}});
    backend.flush();
    ASSERT_TRUE(collector.waitForRequests(1));
    backend.send({"B", 2.0, {}});
    backend.flush();

    const std::vector<std::string> expected =
        c.retried ? std::vector<std::string>{"A", "B"} : std::vector<std::string>{"B"};
    ASSERT_TRUE(collector.waitForAccepted(expected.size()));
    ASSERT_TRUE(eventually([&] { return backend.stats().pending == 0; }));
    EXPECT_EQ(collector.acceptedNames(), expected);
    const HttpAnalyticsStats stats = backend.stats();
    EXPECT_EQ(stats.sent, expected.size());
    EXPECT_EQ(stats.retries, c.retried ? 1u : 0u);
    EXPECT_EQ(stats.rejected, c.retried ? 0u : 1u);
  }
}

TEST_F(HttpAnalyticsBackendTest, EveryEventArrivesOnceInOrderThroughRepeatedFailures) {
  TestCollector collector;
  collector.answerWith({503, 503, 502, 503});
  HttpAnalyticsSettings settings = quick();
  settings.maxBatch = 7;
  HttpAnalyticsBackend backend(collector.url(), "c", settings);
  sendAll(backend, names(30));
  backend.flush();
  ASSERT_TRUE(collector.waitForAccepted(30));
  EXPECT_EQ(collector.acceptedNames(), names(30));
  ASSERT_TRUE(eventually([&] { return backend.stats().pending == 0; }));
  EXPECT_EQ(backend.stats().retries, 4u);
}

// While nothing listens, the caller goes on sending and the worker retries; once a collector comes
// up on that port, everything sent arrives.
TEST_F(HttpAnalyticsBackendTest, KeepsEventsWhileTheCollectorIsDownAndDeliversThemWhenItComesUp) {
  const int port = TestCollector::unusedPort();
  auto backend = std::make_unique<HttpAnalyticsBackend>(secretUrl(port), "c", quick());
  std::vector<std::string> sent;
  for (int i = 0; i < 1000 && backend->stats().retries < 3; ++i) {
    sent.push_back("E" + std::to_string(i));
    backend->send({sent.back(), 0.0, {}});
    backend->flush();
    std::this_thread::sleep_for(2ms);
  }
  HttpAnalyticsStats stats = backend->stats();
  ASSERT_GE(stats.retries, 3u);
  EXPECT_EQ(stats.pending, sent.size());
  EXPECT_EQ(stats.sent, 0u);
  EXPECT_EQ(stats.dropped, 0u);

  TestCollector collector(port);
  ASSERT_TRUE(collector.waitForAccepted(sent.size()));
  EXPECT_EQ(collector.acceptedNames(), sent);
  ASSERT_TRUE(eventually([&] { return backend->stats().pending == 0; }));
  backend->send({"after", 0.0, {}});  // publishes what the worker noted
  backend.reset();
  EXPECT_FALSE(log().empty()) << "the outage was not reported";
  expectNoSecretLogged();
}

TEST_F(HttpAnalyticsBackendTest, FullQueueDropsNewEventsAndCountsThem) {
  TestCollector collector;
  collector.hold();
  HttpAnalyticsSettings settings = quick();
  settings.queueCapacity = 5;
  HttpAnalyticsBackend backend(collector.url(), "c", settings);
  backend.send({"A", 0.0, {}});
  backend.flush();
  ASSERT_TRUE(collector.waitForRequests(1));  // A is in flight and still takes a place
  for (const char* name : {"B", "C", "D", "E", "F", "G", "H"}) backend.send({name, 0.0, {}});
  HttpAnalyticsStats stats = backend.stats();
  EXPECT_EQ(stats.pending, 5u);
  EXPECT_EQ(stats.dropped, 3u);

  collector.release();
  backend.flush();
  ASSERT_TRUE(collector.waitForAccepted(5));
  EXPECT_EQ(collector.acceptedNames(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(log().size(), 1u) << "one warning when dropping starts";
}

// The collector takes the connection and never answers; the request timeout is far away.
TEST_F(HttpAnalyticsBackendTest, HangingCollectorNeitherBlocksSendNorHoldsUpDestruction) {
  TestCollector collector;
  collector.hold();
  HttpAnalyticsSettings settings = quick();
  settings.requestTimeout = 10min;
  settings.shutdownTimeout = 100ms;
  auto backend = std::make_unique<HttpAnalyticsBackend>(secretUrl(collector.port()), "c", settings);
  backend->send({"first", 0.0, {}});
  backend->flush();
  ASSERT_TRUE(collector.waitForRequests(1));
  sendAll(*backend, names(200));
  backend->flush();
  EXPECT_EQ(backend->stats().pending, 201u);

  EXPECT_LT(timeDestruction(backend), kHangGuard);
  ASSERT_EQ(log().size(), 1u);
  EXPECT_NE(log()[0].find("201 events were not delivered"), std::string::npos) << log()[0];
  expectNoSecretLogged();
}

TEST_F(HttpAnalyticsBackendTest, DestructionEndsALongBackOff) {
  HttpAnalyticsSettings settings = quick();
  settings.initialBackoff = settings.maxBackoff = 1h;
  auto backend = std::make_unique<HttpAnalyticsBackend>(secretUrl(TestCollector::unusedPort()), "c", settings);
  backend->send({"E", 0.0, {}});
  backend->flush();
  ASSERT_TRUE(eventually([&] { return backend->stats().retries == 1; }));
  EXPECT_LT(timeDestruction(backend), kHangGuard);
}

TEST_F(HttpAnalyticsBackendTest, DestructionDeliversWhatIsStillQueued) {
  TestCollector collector;
  auto backend = std::make_unique<HttpAnalyticsBackend>(collector.url(), "c", quick());
  sendAll(*backend, names(3));
  backend.reset();
  EXPECT_EQ(collector.acceptedNames(), names(3));
  EXPECT_TRUE(log().empty());
}

// A collector that fails for a whole launch: the events wait in the outbox, the next launch delivers
// them before its own, and the outbox goes once it is delivered.
TEST_F(HttpAnalyticsBackendTest, EventsAFailingCollectorMissedArriveFirstOnTheNextLaunch) {
  TestCollector collector;
  collector.answerWith(std::vector<int>(1000, 503));
  test::TempDir dir;
  HttpAnalyticsSettings settings = quick();
  settings.outbox = dir / "profile.db-analytics.jsonl";
  auto first = std::make_unique<HttpAnalyticsBackend>(collector.url(), "c", settings);
  first->send({"A", 1.0, {{"stars", "3"}}});
  first->send({"B", 2.0, {}});
  first.reset();
  EXPECT_TRUE(collector.acceptedNames().empty());
  ASSERT_TRUE(std::filesystem::exists(settings.outbox));
  ASSERT_EQ(log().size(), 1u);
  EXPECT_NE(log()[0].find("2 events were not delivered"), std::string::npos) << log()[0];
  EXPECT_NE(log()[0].find("keeps them for the next launch"), std::string::npos) << log()[0];

  collector.answerWith({});
  auto second = std::make_unique<HttpAnalyticsBackend>(collector.url(), "c", settings);
  second->send({"C", 0.5, {}});
  second->flush();
  ASSERT_TRUE(collector.waitForAccepted(3));
  EXPECT_EQ(collector.acceptedNames(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(collector.requests().back().body["events"][0]["params"], nlohmann::json({{"stars", "3"}}));
  // Once delivered, they leave the outbox while the launch runs.
  EXPECT_TRUE(eventually([&] { return !std::filesystem::exists(settings.outbox); }));
  second.reset();
  EXPECT_FALSE(std::filesystem::exists(settings.outbox));
}

std::vector<std::string> outboxNames(const std::filesystem::path& outbox) {
  std::vector<std::string> found;
  std::ifstream in(outbox);
  for (std::string line; std::getline(in, line);) found.push_back(nlohmann::json::parse(line)["name"]);
  return found;
}

// What a killed launch leaves: the outbox is kept current while the backend runs, so only the
// events of the last interval could be missing.
TEST_F(HttpAnalyticsBackendTest, QueuedEventsReachTheOutboxWhileTheLaunchRuns) {
  test::TempDir dir;
  HttpAnalyticsSettings settings = quick();
  settings.outbox = dir / "outbox.jsonl";
  struct Case {
    const char* what;
    std::string url;
  };
  TestCollector failing;
  failing.answerWith(std::vector<int>(10000, 503));
  const Case cases[] = {{"a collector that is down", secretUrl(TestCollector::unusedPort())},
                        {"a collector that keeps failing", failing.url()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(settings.outbox);
    auto backend = std::make_unique<HttpAnalyticsBackend>(c.url, "c", settings);
    sendAll(*backend, names(3));
    EXPECT_TRUE(eventually([&] { return outboxNames(settings.outbox) == names(3); }));
    backend->flush();
    sendAll(*backend, names(2, "F"));
    EXPECT_TRUE(eventually([&] { return outboxNames(settings.outbox).size() == 5; }));
    // Abandoned as a killed process would leave it: the file already holds every event.
    const std::vector<std::string> kept = outboxNames(settings.outbox);
    backend.reset();
    EXPECT_EQ(kept, outboxNames(settings.outbox));
  }
  expectNoSecretLogged();
}

TEST_F(HttpAnalyticsBackendTest, TheOutboxTakesAtMostAQueueOfSoundEvents) {
  TestCollector collector;
  test::TempDir dir;
  HttpAnalyticsSettings settings = quick();
  settings.queueCapacity = 3;
  settings.outbox = dir / "outbox.jsonl";
  std::ofstream(settings.outbox) << R"({"name": "A", "t": 1}
{"name": "B", "t": 1e400}
not json
{"name": 5, "t": 1}
{"name": "C", "t": 2, "params": {"n": 1}}
{"name": "C", "t": 2, "extra": true}
{"name": "C", "t": 2, "params": {"n": "1"}}
{"name": "D", "t": 3}
{"name": "E", "t": 4})";
  auto backend = std::make_unique<HttpAnalyticsBackend>(collector.url(), "c", settings);
  backend->flush();
  ASSERT_TRUE(collector.waitForAccepted(3));
  EXPECT_EQ(collector.acceptedNames(), (std::vector<std::string>{"A", "C", "D"}));
  ASSERT_EQ(log().size(), 1u);
  EXPECT_NE(log()[0].find("6 lines of " + settings.outbox.string()), std::string::npos) << log()[0];
  backend.reset();
  EXPECT_FALSE(std::filesystem::exists(settings.outbox));
}

TEST_F(HttpAnalyticsBackendTest, AnOutboxThatCannotBeWrittenIsReportedAndTheEventsLost) {
  test::TempDir dir;
  HttpAnalyticsSettings settings = quick();
  settings.outbox = dir / "missing-folder" / "outbox.jsonl";
  auto backend = std::make_unique<HttpAnalyticsBackend>(secretUrl(TestCollector::unusedPort()), "c", settings);
  backend->send({"E", 0.0, {}});
  backend.reset();
  ASSERT_FALSE(log().empty());
  EXPECT_NE(log().back().find("1 events were not delivered"), std::string::npos) << log().back();
  EXPECT_NE(log().back().find("are lost: cannot write"), std::string::npos) << log().back();
  expectNoSecretLogged();
}

TEST_F(HttpAnalyticsBackendTest, RejectsUnusableUrlsAndSettings) {
  const std::string url = "http://127.0.0.1:" + std::to_string(TestCollector::unusedPort()) + "/events";
  const std::vector<std::string> badUrls = {"", "127.0.0.1/events", "ftp://127.0.0.1/events", "file:///tmp/events",
                                            "http://"};
  for (const std::string& bad : badUrls) {
    EXPECT_THROW(HttpAnalyticsBackend(bad, "c"), std::invalid_argument) << bad;
  }
  const std::vector<void (*)(HttpAnalyticsSettings&)> badSettings = {
      [](HttpAnalyticsSettings& s) { s.queueCapacity = 0; },
      [](HttpAnalyticsSettings& s) { s.maxBatch = 0; },
      [](HttpAnalyticsSettings& s) { s.requestTimeout = 0ms; },
      [](HttpAnalyticsSettings& s) { s.initialBackoff = 0ms; },
      [](HttpAnalyticsSettings& s) { s.maxBackoff = s.initialBackoff - 1ms; },
  };
  for (std::size_t i = 0; i < badSettings.size(); ++i) {
    HttpAnalyticsSettings settings;
    badSettings[i](settings);
    EXPECT_THROW(HttpAnalyticsBackend(url, "c", settings), std::invalid_argument) << "settings case " << i;
  }
  EXPECT_NO_THROW(HttpAnalyticsBackend("HTTPS://127.0.0.1:1/events", "c"));
}

}  // namespace
}  // namespace iw
