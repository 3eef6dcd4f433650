#pragma once
// A collector for the analytics delivery tests: an HTTP server on 127.0.0.1 that takes POSTs to
// /events, answers each with the next scripted status (200 once the script is used up), and keeps
// what it got. It can hold requests unanswered to stand for a collector that hangs.
#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace iw::test {

class TestCollector {
 public:
  struct Request {
    std::string contentType;
    nlohmann::json body;  // discarded (is_discarded()) when the body was not JSON
    int status = 0;       // what the collector answered; 0 while held
  };

  // Listens on `port`, or on an ephemeral port when 0.
  explicit TestCollector(int port = 0);
  ~TestCollector();
  TestCollector(const TestCollector&) = delete;
  TestCollector& operator=(const TestCollector&) = delete;

  // A loopback port that nothing listened on when asked.
  static int unusedPort();

  int port() const { return port_; }
  std::string url() const;

  void answerWith(std::vector<int> statuses);
  void hold();
  void release();

  // Each waits until the collector has that many, at most a few seconds (a hang guard), and says
  // whether it got there.
  bool waitForRequests(std::size_t count);
  bool waitForAccepted(std::size_t count);

  std::vector<Request> requests() const;
  // The names of the events in batches answered 2xx, in arrival order.
  std::vector<std::string> acceptedNames() const;
  std::vector<std::size_t> acceptedBatchSizes() const;

 private:
  void handle(const httplib::Request& request, httplib::Response& response);
  bool waitFor(std::size_t count, const std::size_t& have);

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<int> script_;
  std::vector<Request> requests_;
  std::vector<std::string> accepted_;
  std::vector<std::size_t> batchSizes_;
  std::size_t requestCount_ = 0;
  std::size_t acceptedCount_ = 0;
  bool holding_ = false;
  bool closing_ = false;
};

}  // namespace iw::test
