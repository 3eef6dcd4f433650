#pragma once
// The HTTP side of analytics delivery: posts JSON bodies to one collector URL with libcurl and says
// what came back. Only that URL is contacted: redirects are not followed, proxies from the
// environment are ignored, and only http and https are allowed. Used from one thread at a time.
#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace iw {

class CollectorClient {
 public:
  struct Reply {
    long status = 0;    // the HTTP status; 0 when no answer came
    std::string error;  // why no answer came
  };

  // Throws std::invalid_argument unless `url` is an absolute http or https URL with a host, and
  // std::runtime_error when libcurl cannot be loaded or started. A transfer in progress gives up soon after
  // `abort` turns true (libcurl checks it at least once a second).
  CollectorClient(const std::string& url, std::chrono::milliseconds connectTimeout,
                  std::chrono::milliseconds requestTimeout, const std::atomic<bool>& abort);
  CollectorClient(const CollectorClient&) = delete;
  CollectorClient& operator=(const CollectorClient&) = delete;

  // "scheme://host[:port]": the URL without credentials, path or query, fit for the log.
  const std::string& origin() const { return origin_; }

  // Posts `body` as application/json and waits for the answer or the timeouts.
  Reply post(const std::string& body);

 private:
  struct CleanupEasy {
    void operator()(CURL* easy) const;
  };
  struct FreeList {
    void operator()(curl_slist* list) const;
  };

  static int progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
  static std::size_t discard(char*, std::size_t size, std::size_t count, void*);

  std::string origin_;
  const std::atomic<bool>& abort_;
  std::unique_ptr<CURL, CleanupEasy> easy_;
  std::unique_ptr<curl_slist, FreeList> headers_;
  char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace iw
