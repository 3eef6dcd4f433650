/*
 * Moves events from calling threads to the collector through one deque guarded by mutex_. send()
 * appends and wakes the worker; run() waits for a batch, deliverBatch() posts it from the head,
 * and a failed post leads to a pause before the next try. The worker releases the mutex while it
 * waits, writes the outbox or posts, so callers are not held up by disk or network. Its messages
 * go through note() into notices_, which callers swap out under the lock and log after releasing
 * it.
 */
#include "engine/analytics/HttpAnalyticsBackend.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/analytics/AnalyticsOutbox.h"
#include "engine/analytics/CollectorClient.h"

namespace iw {
namespace {

// Past this many unread notices the worker's further ones are dropped, so a caller that stops
// sending cannot make them pile up.
constexpr std::size_t kMaxNotices = 16;

// Runs inside the initializer of settings_, so a throw comes before the client and the thread
// exist. batchDelay alone may be zero, which posts as soon as an event waits; a maxBatch of 0
// would post empty batches without ever shrinking the queue.
const HttpAnalyticsSettings& checked(const HttpAnalyticsSettings& settings) {
  using std::chrono::milliseconds;
  const milliseconds durations[] = {settings.connectTimeout, settings.requestTimeout, settings.initialBackoff,
                                    settings.shutdownTimeout, settings.outboxInterval};
  if (settings.queueCapacity == 0 || settings.maxBatch == 0 || settings.batchDelay < milliseconds::zero() ||
      std::ranges::any_of(durations, [](milliseconds d) { return d <= milliseconds::zero(); }) ||
      settings.maxBackoff < settings.initialBackoff) {
    throw std::invalid_argument("unusable analytics delivery settings");
  }
  return settings;
}

bool delivered(long status) { return status >= 200 && status < 300; }
// Status 0 means that no answer came. A 404 is neither delivered nor worth retrying, so
// deliverBatch() drops its batch.
bool worthRetrying(long status) { return status == 0 || status == 429 || status >= 500; }

}  // namespace

HttpAnalyticsBackend::HttpAnalyticsBackend(const std::string& collectorUrl, std::string clientId,
                                           const HttpAnalyticsSettings& settings)
    : clientId_(std::move(clientId)),
      settings_(checked(settings)),
      client_(
          std::make_unique<CollectorClient>(collectorUrl, settings_.connectTimeout, settings_.requestTimeout, abort_)) {
  // Before the worker starts, so the queue is still this thread's alone.
  takeOutbox();
  worker_ = std::thread([this] { run(); });
}

HttpAnalyticsBackend::~HttpAnalyticsBackend() {
  std::vector<Notice> notices;
  {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
    // The wait releases the mutex, which the worker needs for its final pass. If time runs out
    // first, abort_ keeps run() from starting another post; join() waits for the thread in either
    // case.
    if (!done_.wait_for(lock, settings_.shutdownTimeout, [this] { return finished_; })) abort_ = true;
  }
  worker_.join();
  {
    std::lock_guard lock(mutex_);
    notices.swap(notices_);
  }
  publish(notices);
  keepUndelivered();
}

void HttpAnalyticsBackend::takeOutbox() {
  if (settings_.outbox.empty()) return;
  AnalyticsOutbox::Loaded loaded = AnalyticsOutbox(settings_.outbox).load(settings_.queueCapacity);
  if (loaded.error) logWarning(fmt::format("analytics: {}", *loaded.error));
  if (loaded.skipped > 0) {
    logWarning(fmt::format("analytics: {} lines of {} were not events or did not fit the queue; they are dropped",
                           loaded.skipped, settings_.outbox.string()));
  }
  queue_ = std::move(loaded.events);
}

void HttpAnalyticsBackend::keepUndelivered() {
  // The worker has ended: the queue is this thread's alone.
  const std::size_t left = queue_.size();
  if (settings_.outbox.empty()) {
    if (left > 0) {
      logWarning(fmt::format("analytics: {} events were not delivered to {} before shutdown", left, client_->origin()));
    }
    return;
  }
  // Stored even when empty: otherwise events delivered since the last write would stay in the file
  // and be posted again by the next launch.
  if (std::optional<std::string> error = AnalyticsOutbox(settings_.outbox).store(queue_)) {
    logWarning(
        fmt::format("analytics: {} events were not delivered to {} and are lost: {}", left, client_->origin(), *error));
  } else if (left > 0) {
    logInfo(fmt::format("analytics: {} events were not delivered to {}; {} keeps them for the next launch", left,
                        client_->origin(), settings_.outbox.string()));
  }
}

void HttpAnalyticsBackend::send(const AnalyticsEvent& event) {
  AnalyticsEvent copy = event;
  std::vector<Notice> notices;
  bool startedDropping = false;
  {
    std::lock_guard lock(mutex_);
    if (queue_.size() < settings_.queueCapacity) {
      queue_.push_back(std::move(copy));
      overflowing_ = false;
      changed_ = true;
    } else {
      ++stats_.dropped;
      // True only for the first drop of a full spell: with 1000 places taken, events 1001 and 1002
      // are both counted but one warning is logged. The next accepted event clears overflowing_
      // and arms the warning again.
      startedDropping = !std::exchange(overflowing_, true);
    }
    notices.swap(notices_);
  }
  wake_.notify_one();
  publish(notices);
  if (startedDropping) {
    logWarning(
        fmt::format("analytics: the queue is full ({} events); new events are dropped", settings_.queueCapacity));
  }
}

void HttpAnalyticsBackend::flush() {
  std::vector<Notice> notices;
  {
    std::lock_guard lock(mutex_);
    // Left false on an empty queue, or the flag would linger and send the next lone event off
    // without its batchDelay. The call asks for delivery and does not wait for it.
    flushing_ = !queue_.empty();
    notices.swap(notices_);
  }
  wake_.notify_one();
  publish(notices);
}

HttpAnalyticsStats HttpAnalyticsBackend::stats() const {
  std::lock_guard lock(mutex_);
  HttpAnalyticsStats stats = stats_;
  stats.pending = queue_.size();
  return stats;
}

// After a failure the batch wait is skipped, as the events at the head are already due. With the
// default settings the pauses run 500, 1000, 2000, 4000, 8000, 16000 and then 30000 ms, since
// 32000 is capped.
void HttpAnalyticsBackend::run() {
  std::unique_lock lock(mutex_);
  std::chrono::milliseconds backoff = settings_.initialBackoff;
  bool retrying = false;
  while (!stopping_) {
    if (!retrying) waitForBatch(lock);
    if (stopping_) break;
    retrying = deliverBatch(lock) == Delivery::Failed;
    if (!retrying) {
      backoff = settings_.initialBackoff;
      continue;
    }
    ++stats_.retries;
    // Only the stop cuts the pause short; a send() or flush() may wake the thread, but it finds
    // the condition false and waits on to the same deadline.
    await(lock, Clock::now() + backoff, [this] { return stopping_; });
    backoff = std::min(backoff * 2, settings_.maxBackoff);
  }
  // The final pass: what is left goes out without back-off until a post fails or time is up.
  while (!queue_.empty() && !abort_ && deliverBatch(lock) == Delivery::Done) {
  }
  finished_ = true;
  done_.notify_all();
}

void HttpAnalyticsBackend::waitForBatch(std::unique_lock<std::mutex>& lock) {
  await(lock, Clock::time_point::max(), [this] { return stopping_ || !queue_.empty(); });
  // The delay counts from the moment the worker saw the queue non-empty, not from each send(), so
  // a steady trickle cannot postpone the post.
  await(lock, Clock::now() + settings_.batchDelay,
        [this] { return stopping_ || flushing_ || queue_.size() >= settings_.maxBatch; });
}

template <class Done>
bool HttpAnalyticsBackend::await(std::unique_lock<std::mutex>& lock, Clock::time_point until, Done done) {
  for (;;) {
    if (done()) return true;
    const Clock::time_point now = Clock::now();
    if (now >= until) return false;
    const bool keeping = changed_ && !settings_.outbox.empty();
    if (keeping && now >= nextKeep_) {
      keepQueue(lock);
      // keepQueue() let go of the mutex, so the condition and the time are checked afresh; a
      // notification sent during the write would otherwise be missed.
      continue;
    }
    if (keeping) {
      wake_.wait_until(lock, std::min(until, nextKeep_));
    } else if (until == Clock::time_point::max()) {
      wake_.wait(lock);  // a deadline this far would overflow the system's clock
    } else {
      wake_.wait_until(lock, until);
    }
  }
}

void HttpAnalyticsBackend::keepQueue(std::unique_lock<std::mutex>& lock) {
  if (!changed_ || settings_.outbox.empty()) return;
  // Cleared before the mutex is released: a send() during the write sets it again, so its event is
  // picked up by a later write.
  changed_ = false;
  nextKeep_ = Clock::now() + settings_.outboxInterval;
  // A copy, so that send() goes on while the file is written.
  const std::deque<AnalyticsEvent> queued = queue_;
  lock.unlock();
  const std::optional<std::string> error = AnalyticsOutbox(settings_.outbox).store(queued);
  lock.lock();
  if (error && !std::exchange(keepFailing_, true)) {
    note(LogLevel::Warning, fmt::format("analytics: cannot keep the queued events in the outbox: {}", *error));
  } else if (!error) {
    keepFailing_ = false;
  }
}

HttpAnalyticsBackend::Delivery HttpAnalyticsBackend::deliverBatch(std::unique_lock<std::mutex>& lock) {
  // The events about to leave are on the disk first: a post may take until its time-out.
  keepQueue(lock);
  const std::size_t count = std::min(queue_.size(), settings_.maxBatch);
  // Only this thread removes events, and only from the head, while send() appends at the tail, which
  // moves no element already queued: the batch can be read through these pointers without the lock.
  std::vector<const AnalyticsEvent*> batch;
  batch.reserve(count);
  for (std::size_t i = 0; i < count; ++i) batch.push_back(&queue_[i]);
  lock.unlock();
  const CollectorClient::Reply reply = client_->post(encodeBatch(batch));
  lock.lock();

  if (worthRetrying(reply.status)) {
    // Past the stop nothing is retried; the destructor reports what is left.
    if (!std::exchange(failing_, true) && !stopping_) {
      note(LogLevel::Warning, fmt::format("analytics: cannot deliver to {} ({}); retrying", client_->origin(),
                                          reply.status == 0 ? reply.error : fmt::format("HTTP {}", reply.status)));
    }
    return Delivery::Failed;
  }
  if (std::exchange(failing_, false)) {
    note(LogLevel::Info, fmt::format("analytics: delivering to {} again", client_->origin()));
  }
  if (delivered(reply.status)) {
    stats_.sent += count;
  } else {
    stats_.rejected += count;
    note(LogLevel::Warning, fmt::format("analytics: {} refused {} events with HTTP {}; they are dropped",
                                        client_->origin(), count, reply.status));
  }
  // Exactly the posted events go, though send() may have appended meanwhile: with 130 queued and a
  // maxBatch of 100, 30 stay.
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
  changed_ = true;
  // A flush holds until the queue runs empty: 250 events go out as 100, 100 and 50 with no
  // batchDelay between them.
  if (queue_.empty()) flushing_ = false;
  return Delivery::Done;
}

std::string HttpAnalyticsBackend::encodeBatch(const std::vector<const AnalyticsEvent*>& batch) const {
  nlohmann::ordered_json events = nlohmann::ordered_json::array();
  for (const AnalyticsEvent* event : batch) events.push_back(toJson(*event));
  return toJsonText({{"client", clientId_}, {"events", std::move(events)}});
}

// Called with the mutex held, as notices_ is shared with the callers that empty it.
void HttpAnalyticsBackend::note(LogLevel level, std::string line) {
  if (notices_.size() < kMaxNotices) notices_.push_back({level, std::move(line)});
}

void HttpAnalyticsBackend::publish(const std::vector<Notice>& notices) {
  for (const Notice& notice : notices) log(notice.level, notice.line);
}

}  // namespace iw
