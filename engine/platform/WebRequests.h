#pragma once
// Plain HTTP GET requests, made on one worker thread so a request never holds up a frame.
//
// get() queues a request and returns at once; the worker (started, and libcurl loaded, by the first
// request that needs the network) runs up to kMaxTransfers transfers at a time. Without libcurl a
// request fails with the reason, like one that found no connection. A finished request waits until
// poll(), which the engine calls once a frame (the input phase), runs its callback on the main
// thread. Callbacks live on the main thread only: the worker never copies, calls or destroys one.
//
// Only http and https URLs are fetched; redirects are not followed (a 3xx is the response), and no
// proxy from the environment is used, so a request goes only to the address it names. A response
// body above kMaxBodyBytes fails the request. Destroying the object cancels every request still
// pending: transfers are stopped, the worker is joined and no callback runs.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace iw {

struct WebResponse {
  long status = 0;    // the HTTP status code; 0 when the request failed
  std::string body;   // empty when the request failed
  std::string error;  // why the request failed (no connection, timed out, ...); empty when a response came
};

struct WebTimeouts {
  double connectSeconds = 5.0;  // to set up the connection
  double totalSeconds = 5.0;    // for the whole request
};

class WebRequests {
 public:
  using Callback = std::function<void(const WebResponse&)>;
  static constexpr std::size_t kMaxTransfers = 8;
  static constexpr std::size_t kMaxBodyBytes = 16u << 20;

  explicit WebRequests(WebTimeouts defaults = {});
  ~WebRequests();
  WebRequests(const WebRequests&) = delete;
  WebRequests& operator=(const WebRequests&) = delete;

  // Queues a GET of `url`; `callback` runs in a later poll(). Timeouts count from one millisecond
  // to one day; a value outside that range counts as the nearer end.
  void get(std::string url, Callback callback, std::optional<WebTimeouts> timeouts = std::nullopt);
  // From now on a GET of exactly `url` is answered with `response` without touching the network; it
  // arrives like any other, in a later poll().
  void answerLocally(std::string url, WebResponse response);
  // Runs the callbacks of the requests that finished since the last call, in the order they finished.
  void poll();
  // Blocks until a request has finished or `seconds` have passed. Only for clocks that do not follow
  // real time: a simulated session waits for the network instead of running ahead of it.
  void waitForFinished(double seconds);
  // Requests whose callback has not run yet.
  std::size_t pending() const { return callbacks_.size(); }
  const WebTimeouts& defaultTimeouts() const { return defaults_; }

 private:
  class Worker;
  WebTimeouts defaults_;
  std::uint64_t nextId_ = 1;
  std::map<std::uint64_t, Callback> callbacks_;
  std::map<std::string, WebResponse> localAnswers_;
  std::unique_ptr<Worker> worker_;
};

}  // namespace iw
