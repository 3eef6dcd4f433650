#pragma once
// Sends events to an analytics collector over HTTP(S) from one worker thread.
//
// send() copies the event into a bounded queue and returns; the worker posts batches as
//   {"client": <client id>, "events": [{"name": ..., "t": ...}, ...]}
// with Content-Type application/json. A batch is posted when it holds maxBatch events, when
// flush() asks, or batchDelay after the worker found events waiting, whichever comes first.
//
// Delivery, per answer:
//   2xx                               the batch is delivered and leaves the queue;
//   no answer, 5xx, 429               the batch stays at the head of the queue and is posted again
//                                     after a back-off that starts at initialBackoff and doubles up
//                                     to maxBackoff; a delivery resets it;
//   anything else (4xx, 3xx, ...)     the collector refused the batch: it is dropped and counted.
// Events leave the queue only from its head, so they reach the collector in the order sent. A retry
// re-reads the head, so a retried batch may carry events queued since. An answer lost after the
// collector took a batch makes it arrive twice: delivery is at least once.
//
// When the queue holds queueCapacity events, send() drops the new event and counts it: the events
// already waiting, the oldest of which may be in flight, keep their place.
//
// With an outbox file set (see AnalyticsOutbox), the worker keeps it holding what is queued while it
// runs: before each post and, while the queue changes, at least every outboxInterval; so a process
// killed at any moment loses at most the events of its last interval (or of a post in flight).
// Destruction stops the worker: it posts what is left, giving up at the first failure or after
// shutdownTimeout, aborts a transfer still running then, and is joined. Events not delivered by then
// are written to the outbox, and the next backend given that file posts them before its own; without
// one they are lost, with a warning. The log sink is
// not thread-safe, so the worker never logs: what it has to report is written on the caller's
// thread by the next send(), flush() or the destructor.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/analytics/AnalyticsBackend.h"
#include "engine/core/Log.h"

namespace iw {

class CollectorClient;

struct HttpAnalyticsSettings {
  std::size_t queueCapacity = 1000;  // events waiting or in flight
  std::size_t maxBatch = 100;        // events in one request
  std::chrono::milliseconds batchDelay{1000};
  std::chrono::milliseconds connectTimeout{2000};
  std::chrono::milliseconds requestTimeout{5000};  // a whole request, connecting included
  std::chrono::milliseconds initialBackoff{500};
  std::chrono::milliseconds maxBackoff{30000};
  std::chrono::milliseconds shutdownTimeout{2000};
  std::chrono::milliseconds outboxInterval{1000};
  std::filesystem::path outbox;  // where undelivered events wait for the next launch; none when empty
};

struct HttpAnalyticsStats {
  std::uint64_t sent = 0;      // events the collector accepted
  std::uint64_t dropped = 0;   // events send() discarded because the queue was full
  std::uint64_t rejected = 0;  // events in batches the collector refused
  std::uint64_t retries = 0;   // failed posts that will be tried again
  std::size_t pending = 0;     // events queued or in flight
};

class HttpAnalyticsBackend final : public AnalyticsBackend {
 public:
  // Throws std::invalid_argument unless `collectorUrl` is an http or https URL and the settings
  // are usable (capacity, batch size and every duration positive, maxBackoff >= initialBackoff).
  HttpAnalyticsBackend(const std::string& collectorUrl, std::string clientId,
                       const HttpAnalyticsSettings& settings = {});
  ~HttpAnalyticsBackend() override;
  HttpAnalyticsBackend(const HttpAnalyticsBackend&) = delete;
  HttpAnalyticsBackend& operator=(const HttpAnalyticsBackend&) = delete;

  // Safe to call from any thread.
  void send(const AnalyticsEvent& event) override;
  void flush() override;
  HttpAnalyticsStats stats() const;

 private:
  struct Notice {
    LogLevel level;
    std::string line;
  };
  enum class Delivery { Done, Failed };

  using Clock = std::chrono::steady_clock;

  void run();
  // Waits until a batch is due or the backend stops.
  void waitForBatch(std::unique_lock<std::mutex>& lock);
  // Waits on wake_ until `done()` holds (true) or `until` passes (false), keeping the outbox
  // current meanwhile; called and returns with `lock` held.
  template <class Done>
  bool await(std::unique_lock<std::mutex>& lock, Clock::time_point until, Done done);
  // Writes the queue to the outbox when it changed since the last write; called and returns with
  // `lock` held.
  void keepQueue(std::unique_lock<std::mutex>& lock);
  // Posts the events at the head of the queue; called and returns with `lock` held.
  Delivery deliverBatch(std::unique_lock<std::mutex>& lock);
  std::string encodeBatch(const std::vector<const AnalyticsEvent*>& batch) const;
  void note(LogLevel level, std::string line);
  // Queues what the last launch left in the outbox.
  void takeOutbox();
  // Writes what is still queued to the outbox, or warns that it is lost.
  void keepUndelivered();
  // Logs the notices the worker left, on the calling thread.
  static void publish(const std::vector<Notice>& notices);

  const std::string clientId_;
  const HttpAnalyticsSettings settings_;
  std::atomic<bool> abort_ = false;
  const std::unique_ptr<CollectorClient> client_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // the worker waits on it for events, flushes and the stop
  std::condition_variable done_;  // the destructor waits on it for the worker to finish
  std::deque<AnalyticsEvent> queue_;
  std::vector<Notice> notices_;
  HttpAnalyticsStats stats_;
  bool flushing_ = false;
  bool failing_ = false;
  bool overflowing_ = false;
  bool stopping_ = false;
  bool finished_ = false;
  bool changed_ = false;  // the queue differs from what the outbox holds
  bool keepFailing_ = false;
  Clock::time_point nextKeep_;

  std::thread worker_;
};

}  // namespace iw
