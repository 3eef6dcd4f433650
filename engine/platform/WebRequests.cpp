/*
 * Runs HTTP GETs on a worker thread and brings the results back to the calling thread. get() files
 * the callback under a new id and hands the worker either a ready result or a job; the worker
 * turns jobs into libcurl transfers and queues their results, and poll() matches those to
 * callbacks by id. The two queues and the stop flag are shared between the threads under one
 * mutex. Libcurl's handles are driven by the worker thread alone, apart from the wakeup call that
 * other threads use to end its wait.
 */
#include "engine/platform/WebRequests.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/CurlLibrary.h"
#include "engine/platform/UrlText.h"

namespace iw {
namespace {

// Whole milliseconds from one millisecond to a day; NaN counts as the shortest.
long milliseconds(double seconds) {
  // The negated test also catches NaN. The floor matters because libcurl reads a total timeout of
  // 0 as no limit. Capping before multiplying keeps huge values in range: 5.0 gives 5000, infinity
  // gives 86400000.
  if (!(seconds > 0.001)) return 1L;
  return std::lround(std::min(seconds, 86400.0) * 1000.0);
}

struct Job {
  std::uint64_t id;
  std::string url;
  WebTimeouts timeouts;
};

struct Finished {
  std::uint64_t id;
  WebResponse response;
};

// One transfer in flight: the easy handle and what has arrived so far.
struct Transfer {
  std::uint64_t id = 0;
  CURL* easy = nullptr;
  std::string body;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::size_t bytes = size * count;
  // A body of exactly kMaxBodyBytes (16777216) still passes. The flag lets response() tell this
  // stop from other write errors.
  if (transfer->body.size() + bytes > WebRequests::kMaxBodyBytes) {
    transfer->tooLarge = true;
    return 0;  // anything other than `bytes` stops the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

}  // namespace

// The worker thread and the queues it shares with the main thread.
class WebRequests::Worker {
 public:
  Worker() = default;

  ~Worker() {
    {
      // The worker may be waiting in multi_poll or, without libcurl, on queuedChanged_, so both
      // are signalled before the join.
      std::lock_guard lock(mutex_);
      stopping_ = true;
      if (multi_) curl_->multi_wakeup(multi_);
    }
    queuedChanged_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // The first request that needs the network starts the thread, which loads libcurl: a session whose
  // requests are all answered locally never loads it, and no frame waits while it loads.
  void submit(Job job) {
    {
      std::lock_guard lock(mutex_);
      queued_.push_back(std::move(job));
      // While multi_ is null there is no poll to interrupt: a job queued before then is found by
      // the first pass of runTransfers().
      if (multi_) curl_->multi_wakeup(multi_);
    }
    queuedChanged_.notify_all();
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }

  // A result that needs no transfer, handed back like any other.
  void finish(std::uint64_t id, WebResponse response) {
    {
      std::lock_guard lock(mutex_);
      finished_.push_back({id, std::move(response)});
    }
    finishedChanged_.notify_all();
  }

  // Waits until some request has finished (and is not yet taken), at most `seconds`.
  void waitForFinished(double seconds) {
    std::unique_lock lock(mutex_);
    // The predicate makes this return at once when a result is already queued, and ignores
    // spurious wake-ups.
    finishedChanged_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return !finished_.empty(); });
  }

  std::vector<Finished> takeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
  }

 private:
  void run() {
    const CurlLibrary& curl = CurlLibrary::get();
    CURLM* multi = curl.loaded() ? curl.multi_init() : nullptr;
    if (!multi) {
      refuseEvery(curl.loaded() ? "the network library could not start a transfer" : curl.problem());
      return;
    }
    {
      // Publishing both pointers under the lock tells submit() and the destructor that
      // multi_wakeup may now be called.
      std::lock_guard lock(mutex_);
      curl_ = &curl;
      multi_ = multi;
    }
    runTransfers();
    // Cleaned up and nulled under the lock, so another thread cannot wake a handle that is already
    // freed.
    std::lock_guard lock(mutex_);
    curl.multi_cleanup(multi_);
    multi_ = nullptr;
  }

  // Without libcurl every request fails, with the reason, until the worker stops.
  void refuseEvery(const std::string& problem) {
    std::unique_lock lock(mutex_);
    for (;;) {
      queuedChanged_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
      if (stopping_) return;
      // The id is read from the front before the loop step pops it; the result has status 0, an
      // empty body and the reason.
      for (; !queued_.empty(); queued_.pop_front()) finished_.push_back({queued_.front().id, {0, {}, problem}});
      finishedChanged_.notify_all();
    }
  }

  void runTransfers() {
    std::vector<std::unique_ptr<Transfer>> transfers;
    for (;;) {
      std::vector<Job> starting;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
        // Jobs just taken count towards the limit too: with 6 transfers running, at most 2 more
        // leave the queue.
        while (!queued_.empty() && transfers.size() + starting.size() < kMaxTransfers) {
          starting.push_back(std::move(queued_.front()));
          queued_.pop_front();
        }
      }
      for (Job& job : starting) {
        if (auto transfer = start(job)) {
          transfers.push_back(std::move(transfer));
        } else {
          finish(job.id, {0, {}, "the request could not be set up"});
        }
      }
      int running = 0;
      curl_->multi_perform(multi_, &running);
      int left = 0;
      // The message belongs to libcurl and does not survive removal of its handle, so the result
      // is read and the response built before close().
      while (CURLMsg* message = curl_->multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = std::find_if(transfers.begin(), transfers.end(),
                                  [&](const auto& t) { return t->easy == message->easy_handle; });
        finish((*found)->id, response(**found, message->data.result));
        close(**found);
        transfers.erase(found);
      }
      // Sleeps until a socket is ready, a wakeup arrives or a second at most has passed. A wakeup
      // sent before this call ends it at once, so a job queued since the check above is not left
      // waiting.
      curl_->multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    for (auto& transfer : transfers) close(*transfer);
  }

  std::unique_ptr<Transfer> start(const Job& job) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = job.id;
    transfer->easy = curl_->easy_init();
    if (!transfer->easy) return nullptr;
    CURL* easy = transfer->easy;
    // Libcurl copies the URL string, so the job may go away after this function.
    curl_->easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    curl_->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_->easy_setopt(easy, CURLOPT_PROXY, "");  // never a proxy named by the environment
    // Keeps libcurl from using signals for timeouts, which do not mix with threads.
    curl_->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(job.timeouts.connectSeconds));
    curl_->easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(job.timeouts.totalSeconds));
    curl_->easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
    // Libcurl keeps this pointer and the error buffer's, so a Transfer must not move while in
    // flight; that is why the list holds unique_ptrs.
    curl_->easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_->easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    // A handle that was not added is freed here, as close() will not see it; the caller reports
    // the failure for a null result.
    if (curl_->multi_add_handle(multi_, easy) != CURLM_OK) {
      curl_->easy_cleanup(easy);
      return nullptr;
    }
    return transfer;
  }

  WebResponse response(Transfer& transfer, CURLcode result) const {
    WebResponse response;
    // A failed transfer leaves the body empty even if part of it arrived. The status must be read
    // before the easy handle is freed.
    if (result == CURLE_OK) {
      curl_->easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
      response.body = std::move(transfer.body);
    } else if (transfer.tooLarge) {
      response.error = "the response is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
    } else {
      response.error = transfer.errorText[0] != '\0' ? transfer.errorText : curl_->easy_strerror(result);
    }
    return response;
  }

  void close(Transfer& transfer) {
    // Libcurl requires an easy handle to leave its multi handle before it is freed.
    curl_->multi_remove_handle(multi_, transfer.easy);
    curl_->easy_cleanup(transfer.easy);
  }

  const CurlLibrary* curl_ = nullptr;
  CURLM* multi_ = nullptr;
  // Guards both queues, stopping_ and the changes to curl_ and multi_; the worker reads those two
  // pointers without it because it alone writes them.
  std::mutex mutex_;
  std::deque<Job> queued_;
  std::vector<Finished> finished_;
  std::condition_variable queuedChanged_;
  std::condition_variable finishedChanged_;
  bool stopping_ = false;
  std::thread thread_;
};

WebRequests::WebRequests(WebTimeouts defaults) : defaults_(defaults) {}

// Defined here, where Worker is complete, as unique_ptr needs to destroy it.
WebRequests::~WebRequests() = default;

void WebRequests::get(std::string url, Callback callback, std::optional<WebTimeouts> timeouts) {
  // Local answers and refusals need the worker's result queue as well, but its thread starts only
  // in submit().
  if (!worker_) worker_ = std::make_unique<Worker>();
  std::uint64_t id = nextId_++;
  callbacks_.emplace(id, std::move(callback));
  // Looked up before the scheme test, so a URL with a local answer may have any scheme.
  if (auto local = localAnswers_.find(url); local != localAnswers_.end()) {
    worker_->finish(id, local->second);
    return;
  }
  std::string scheme = url::scheme(url);
  if (scheme != "http" && scheme != "https") {
    worker_->finish(id, {0, {}, "only http and https requests are made"});
    return;
  }
  worker_->submit({id, std::move(url), timeouts.value_or(defaults_)});
}

void WebRequests::answerLocally(std::string url, WebResponse response) {
  localAnswers_.insert_or_assign(std::move(url), std::move(response));
}

void WebRequests::waitForFinished(double seconds) {
  // With no callback outstanding no result is awaited, so this returns instead of sleeping out the
  // time.
  if (worker_ && !callbacks_.empty()) worker_->waitForFinished(seconds);
}

void WebRequests::poll() {
  if (!worker_) return;
  for (Finished& done : worker_->takeFinished()) {
    auto found = callbacks_.find(done.id);
    if (found == callbacks_.end()) continue;
    // Moved out and erased before the call, so pending() no longer counts it and the callback may
    // itself call get(); a result that queues arrives in a later poll().
    Callback callback = std::move(found->second);
    callbacks_.erase(found);
    if (callback) callback(done.response);
  }
}

}  // namespace iw
