/*
 * Runs web requests against a server in the same process and checks their answers, errors,
 * timeouts and cancelling. A request starts in get(), and its callback runs during a later engine
 * tick, so the tests keep ticking until the callback has stored a response. A gate holds one
 * server handler back, which lets a test act while a request is surely in flight. Waits have a
 * bound, so a lost answer fails a test instead of hanging it.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/Settings.h"
#include "engine/platform/WebRequests.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

namespace iw::test {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Holds the server's handlers until released (or a bound of ten seconds passes).
class Gate {
 public:
  // Counts the caller before it waits, so waitEntered can see that a handler has arrived. The wait
  // gives up the mutex, which lets release() take it. If the bound passes first, the handler
  // simply goes on and answers.
  void pass() {
    std::unique_lock lock(mutex_);
    ++entered_;
    changed_.notify_all();
    changed_.wait_for(lock, 10s, [&] { return open_; });
  }
  // Tests the count and not the signal itself, so an arrival before this call is not missed.
  // Returns false if too few handlers arrive in time.
  bool waitEntered(int count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 10s, [&] { return entered_ >= count; });
  }
  // The gate is never closed again: later calls of pass() return at once.
  void release() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  // Guards entered_ and open_, which the server's handlers and the test touch from different
  // threads.
  std::mutex mutex_;
  std::condition_variable changed_;
  int entered_ = 0;
  bool open_ = false;
};

// A local port that refuses connections: bound, never listening.
class RefusingPort {
 public:
  // The port in the zeroed address is 0, so the system picks a free one, and getsockname then
  // reads back which it was.
  RefusingPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      ADD_FAILURE() << "cannot bind a local port";
    }
    port_ = ntohs(address.sin_port);
  }
  // The socket stays open for the object's whole life, which keeps the port reserved. Copying is
  // ruled out because two objects would close the same descriptor.
  ~RefusingPort() { close(fd_); }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int fd_;
  int port_ = 0;
};

class WebRequestsTest : public ::testing::Test {
 protected:
  ~WebRequestsTest() override { gate.release(); }  // before the server joins its handlers

  // Ticks frames until `done` or a bound of ten seconds; returns whether `done` came.
  static bool tickUntil(Engine& e, const std::function<bool()>& done) {
    // A steady clock keeps the bound right even if the system time is changed during the wait.
    auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      e.tick(1.0 / 60.0);
      // Leaves time for the transfer and the server between frames instead of spinning.
      std::this_thread::sleep_for(1ms);
    }
    return done();
  }
  // Requests `url` and ticks until its callback ran.
  WebResponse fetch(Engine& e, const std::string& url, std::optional<WebTimeouts> timeouts = std::nullopt) {
    // Filled by the callback, which runs inside the ticks below. If no answer comes, the failure
    // is recorded and the caller gets a default response, so its remaining checks can still run.
    std::optional<WebResponse> got;
    e.webRequests().get(
        url, [&](const WebResponse& r) { got = r; }, timeouts);
    EXPECT_TRUE(tickUntil(e, [&] { return got.has_value(); })) << url;
    return got.value_or(WebResponse{});
  }

  // The order of these members matters, since they are destroyed in reverse: the engine first,
  // then the server, then the gate. The handlers use the gate, so it has to outlive the server.
  Gate gate;
  LocalHttpServer server{{
      {"/hello",
       [] {
         return LocalHttpServer::Reply{200, "hello there", {}};
       }},
      {"/empty",
       [] {
         return LocalHttpServer::Reply{204, "", {}};
       }},
      {"/moved",
       [this] {
         // The address is built when the request arrives, because the server is still being
         // constructed while this table is made.
         return LocalHttpServer::Reply{302, "", {{"Location", server.url("/hello")}}};
       }},
      {"/large",
       [] {
         // One byte over the limit, the smallest body that has to be refused.
         return LocalHttpServer::Reply{200, std::string(WebRequests::kMaxBodyBytes + 1, 'x'), {}};
       }},
      {"/held",
       [this] {
         gate.pass();
         return LocalHttpServer::Reply{200, "held", {}};
       }},
  }};
  Engine engine;
};

TEST_F(WebRequestsTest, ResponsesReportStatusAndBodyOnTheMainThread) {
  struct Case {
    const char* path;
    long status;
    const char* body;
  };
  // A redirect is the response: nothing follows it elsewhere.
  const Case cases[] = {
      {"/hello", 200, "hello there"}, {"/empty", 204, ""}, {"/nowhere", 404, ""}, {"/moved", 302, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::thread::id ranOn;
    std::optional<WebResponse> got;
    engine.webRequests().get(server.url(c.path), [&](const WebResponse& r) {
      got = r;
      ranOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(got) << "a callback runs in a frame, never inside get()";
    ASSERT_TRUE(tickUntil(engine, [&] { return got.has_value(); }));
    EXPECT_EQ(got->status, c.status);
    EXPECT_EQ(got->body, c.body);
    EXPECT_EQ(got->error, "");
    EXPECT_EQ(ranOn, std::this_thread::get_id());
  }
  // A request counts as pending until it has been answered, so the number is back at zero after
  // the last callback.
  EXPECT_EQ(engine.webRequests().pending(), 0u);
}

TEST_F(WebRequestsTest, FailuresComeBackAsErrorsWithoutAStatus) {
  RefusingPort refusing;
  struct Case {
    std::string url;
    const char* error;  // a fragment of the error
  };
  const Case cases[] = {
      {refusing.url(), ""},
      {server.url("/large"), "larger than"},
      {"file:///etc/hostname", "only http and https"},
      {"ftp://127.0.0.1/", "only http and https"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    WebResponse got = fetch(engine, c.url);
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.body, "");
    EXPECT_THAT(got.error, HasSubstr(c.error));
    // The refused connection has an empty fragment, which matches any text, so this check is what
    // demands a message for it.
    EXPECT_NE(got.error, "");
  }
}

// A locally answered address gets its answer in a later frame, as from the network, while every
// other address still goes out.
TEST_F(WebRequestsTest, AnAddressAnsweredLocallyNeverReachesTheNetwork) {
  // A real connection to this port would fail with status 0, so the 204 below can only be the
  // local answer.
  RefusingPort refusing;
  engine.webRequests().answerLocally(refusing.url(), {204, "", ""});
  std::optional<WebResponse> got;
  engine.webRequests().get(refusing.url(), [&](const WebResponse& r) { got = r; });
  EXPECT_FALSE(got);
  ASSERT_TRUE(tickUntil(engine, [&] { return got.has_value(); }));
  EXPECT_EQ(got->status, 204);
  EXPECT_EQ(got->error, "");
  // The whole address has to match: one more character at the end sends the request to the port,
  // where it is refused.
  EXPECT_EQ(fetch(engine, refusing.url() + "x").status, 0);
  EXPECT_EQ(fetch(engine, server.url("/hello")).body, "hello there");
}

TEST_F(WebRequestsTest, ASlowServerTimesOutByTheRequestsOwnTimeoutOrTheSettingsDefault) {
  // The gate stays shut during this test, so the handler cannot answer within the short timeout.
  WebResponse own = fetch(engine, server.url("/held"), WebTimeouts{1.0, 0.2});
  EXPECT_EQ(own.status, 0);
  EXPECT_THAT(own.error, HasSubstr("timed out"));

  TempDir dir;
  std::ofstream(dir / "settings.json") << R"({"web.timeout_seconds": 0.2})";
  EngineConfig config;
  config.settings = Settings::load(dir / "settings.json", [](const std::string&) { return std::nullopt; }, {});
  // A second engine is needed because the fixture's was built without these settings. The request
  // to it passes no timeouts, so the 0.2 seconds from the file apply.
  Engine configured(std::move(config));
  WebResponse byDefault = fetch(configured, server.url("/held"));
  EXPECT_THAT(byDefault.error, HasSubstr("timed out"));
}

TEST_F(WebRequestsTest, FramesAndOtherRequestsGoOnWhileARequestIsHeld) {
  std::optional<WebResponse> held, quick;
  engine.webRequests().get(server.url("/held"), [&](const WebResponse& r) { held = r; });
  // Succeeds before any tick, so the request goes out without the help of a frame. From here on it
  // is known to be waiting inside the handler.
  ASSERT_TRUE(gate.waitEntered(1));
  for (int i = 0; i < 10; ++i) engine.tick(1.0 / 60.0);
  EXPECT_EQ(engine.time().frameCount, 10);
  engine.webRequests().get(server.url("/hello"), [&](const WebResponse& r) { quick = r; });
  ASSERT_TRUE(tickUntil(engine, [&] { return quick.has_value(); }));
  EXPECT_EQ(quick->body, "hello there");
  EXPECT_FALSE(held);
  // The later request has overtaken the held one, which is now the single one pending.
  EXPECT_EQ(engine.webRequests().pending(), 1u);

  gate.release();
  // Taken after the release, so the check below proves that the callback waited for a further
  // frame.
  auto before = engine.time().frameCount;
  ASSERT_TRUE(tickUntil(engine, [&] { return held.has_value(); }));
  EXPECT_EQ(held->body, "held");
  EXPECT_GT(engine.time().frameCount, before);
}

TEST_F(WebRequestsTest, DestroyingTheEngineCancelsARequestInFlight) {
  // Declared outside the block because the callbacks refer to it and it is read after their engine
  // is gone.
  bool called = false;
  {
    Engine doomed;
    doomed.webRequests().get(server.url("/held"), [&](const WebResponse&) { called = true; });
    doomed.webRequests().get(server.url("/hello"), [&](const WebResponse&) { called = true; });
    ASSERT_TRUE(gate.waitEntered(1));
    // No frame has run, so both callbacks are still owed, even if the server has already answered
    // the quick request.
    EXPECT_EQ(doomed.webRequests().pending(), 2u);
  }
  // Opened only now, so the engine was destroyed while its held request still had no answer.
  gate.release();
  EXPECT_FALSE(called);
  // The server is still sound for the next engine.
  EXPECT_EQ(fetch(engine, server.url("/hello")).body, "hello there");
}

}  // namespace
}  // namespace iw::test
