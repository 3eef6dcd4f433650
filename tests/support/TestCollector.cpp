/*
 * Runs an HTTP server on its own thread and records what is posted to it, while the test thread
 * scripts the answers and waits for results. The server's handlers and the test meet in the fields
 * guarded by mutex_. A change that can end a wait is followed by a notify on changed_, which
 * serves both held handlers and waiting tests. A request is recorded before it is answered, so a
 * test can see it arrive while its reply is held back.
 */
#include "support/TestCollector.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <system_error>

namespace iw::test {
namespace {

constexpr std::chrono::seconds kWaitLimit{10};

sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

}  // namespace

TestCollector::TestCollector(int port) {
  server_.Post("/events",
               [this](const httplib::Request& request, httplib::Response& response) { handle(request, response); });
  port_ = port;
  if (port == 0) {
    port_ = server_.bind_to_any_port("127.0.0.1");
  } else if (!server_.bind_to_port("127.0.0.1", port)) {
    port_ = -1;
  }
  if (port_ <= 0) throw std::runtime_error("the test collector cannot listen on 127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // stop() does nothing before the server runs, so wait for that (the socket already listens).
  for (int i = 0; i < 1000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

TestCollector::~TestCollector() {
  {
    std::lock_guard lock(mutex_);
    // Frees handlers parked by hold(); one left waiting would keep the server's thread from ending
    // and the join below from returning.
    closing_ = true;
  }
  changed_.notify_all();
  server_.stop();
  thread_.join();
}

int TestCollector::unusedPort() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = loopback(0);
  socklen_t size = sizeof address;
  const bool bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                     ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
  // Saved before close(), which may overwrite errno.
  const int error = errno;
  ::close(socket);
  if (!bound) throw std::system_error(error, std::generic_category(), "finding a free port");
  return ntohs(address.sin_port);
}

std::string TestCollector::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/events"; }

void TestCollector::answerWith(std::vector<int> statuses) {
  std::lock_guard lock(mutex_);
  // Replaces whatever was left of an earlier script.
  script_.assign(statuses.begin(), statuses.end());
}

void TestCollector::hold() {
  std::lock_guard lock(mutex_);
  holding_ = true;
}

void TestCollector::release() {
  {
    std::lock_guard lock(mutex_);
    holding_ = false;
  }
  changed_.notify_all();
}

bool TestCollector::waitForRequests(std::size_t count) { return waitFor(count, requestCount_); }

bool TestCollector::waitForAccepted(std::size_t count) { return waitFor(count, acceptedCount_); }

// `have` is a reference to a counter, so the predicate rereads it under the lock at each wake-up;
// a copy would never reach `count`.
bool TestCollector::waitFor(std::size_t count, const std::size_t& have) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, kWaitLimit, [&] { return have >= count; });
}

std::vector<TestCollector::Request> TestCollector::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<std::string> TestCollector::acceptedNames() const {
  std::lock_guard lock(mutex_);
  return accepted_;
}

std::vector<std::size_t> TestCollector::acceptedBatchSizes() const {
  std::lock_guard lock(mutex_);
  return batchSizes_;
}

void TestCollector::handle(const httplib::Request& request, httplib::Response& response) {
  std::unique_lock lock(mutex_);
  const std::size_t index = requests_.size();
  requests_.push_back({request.get_header_value("Content-Type"), nlohmann::json::parse(request.body, nullptr, false)});
  ++requestCount_;
  changed_.notify_all();
  // Waiting gives up the mutex, so other requests can be recorded meanwhile. The script is read
  // only afterwards: held requests take statuses in the order they resume, not the order they
  // arrived.
  changed_.wait(lock, [this] { return !holding_ || closing_; });

  int status = 200;
  if (!script_.empty()) {
    status = script_.front();
    script_.pop_front();
  }
  // Looked up by index after the wait, since requests arriving meanwhile may have reallocated the
  // vector.
  Request& got = requests_[index];
  const nlohmann::json& events = got.body.is_object() ? got.body.value("events", nlohmann::json()) : nlohmann::json();
  // A body that is not JSON, or has no "events" array, gets 400 whatever the script said, yet
  // still uses up a scripted status.
  if (!events.is_array()) status = 400;
  got.status = status;
  if (status >= 200 && status < 300) {
    for (const nlohmann::json& event : events) accepted_.push_back(event.value("name", ""));
    batchSizes_.push_back(events.size());
    // Counts events, not batches: accepted batches of 3 and 2 make 5.
    acceptedCount_ += events.size();
  }
  changed_.notify_all();
  response.status = status;
}

}  // namespace iw::test
