/*
 * Checks the collector URL, then sets up one libcurl handle that serves each post call. The
 * constructor fixes the options that stay the same; post adds the body, runs the transfer and
 * turns the outcome into a Reply. During a transfer libcurl calls progress, which reads the shared
 * abort flag, and discard, which drops the answer's body.
 */
#include "engine/analytics/CollectorClient.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/CurlLibrary.h"

namespace iw {
namespace {

struct FreeUrl {
  void operator()(CURLU* url) const { CurlLibrary::get().url_cleanup(url); }
};

struct FreeText {
  void operator()(char* text) const { CurlLibrary::get().free(text); }
};

// The part of `url` named by `what`, or empty when the URL has none.
std::string urlPart(CURLU* url, CURLUPart what) {
  char* raw = nullptr;
  if (CurlLibrary::get().url_get(url, what, &raw, 0) != CURLUE_OK) return {};
  // libcurl allocated the text, so its own free must release it, even if the copy below throws.
  const std::unique_ptr<char, FreeText> text(raw);
  return text.get();
}

// Parsing without flags refuses a URL that has no scheme. A port is returned only when written
// out, so an https URL without one gains no ":443".
std::string originOf(const std::string& url) {
  const std::unique_ptr<CURLU, FreeUrl> parsed(CurlLibrary::required().url());
  if (!parsed) throw std::runtime_error("cannot parse a collector URL: out of memory");
  if (CurlLibrary::get().url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
    throw std::invalid_argument("the analytics collector URL is not an absolute URL");
  }
  const std::string scheme = urlPart(parsed.get(), CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") {
    throw std::invalid_argument(fmt::format("the analytics collector URL must use http or https, not '{}'", scheme));
  }
  const std::string host = urlPart(parsed.get(), CURLUPART_HOST);
  if (host.empty()) throw std::invalid_argument("the analytics collector URL has no host");
  const std::string port = urlPart(parsed.get(), CURLUPART_PORT);
  return port.empty() ? fmt::format("{}://{}", scheme, host) : fmt::format("{}://{}:{}", scheme, host, port);
}

// libcurl reads these options as long from a variadic call, so the type must match exactly.
long milliseconds(std::chrono::milliseconds duration) { return static_cast<long>(duration.count()); }

}  // namespace

void CollectorClient::CleanupEasy::operator()(CURL* easy) const { CurlLibrary::get().easy_cleanup(easy); }

void CollectorClient::FreeList::operator()(curl_slist* list) const { CurlLibrary::get().slist_free_all(list); }

CollectorClient::CollectorClient(const std::string& url, std::chrono::milliseconds connectTimeout,
                                 std::chrono::milliseconds requestTimeout, const std::atomic<bool>& abort)
    : origin_(originOf(url)), abort_(abort) {
  const CurlLibrary& curl = CurlLibrary::get();
  easy_.reset(curl.easy_init());
  headers_.reset(curl.slist_append(nullptr, "Content-Type: application/json"));
  // An empty Expect stops libcurl from waiting for "100 Continue" before sending a large body.
  if (headers_ && !curl.slist_append(headers_.get(), "Expect:")) headers_.reset();
  if (!easy_ || !headers_) throw std::runtime_error("cannot start an HTTP client for analytics");
  CURL* easy = easy_.get();
  curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl.easy_setopt(easy, CURLOPT_PROXY, "");
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(connectTimeout));
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(requestTimeout));
  // libcurl keeps only the pointer, so headers_ must live as long as transfers use it.
  curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
  curl.easy_setopt(easy, CURLOPT_POST, 1L);
  // Without a callback libcurl would write the answer to stdout.
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CollectorClient::discard);
  // The progress callback runs only with this set to 0.
  curl.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CollectorClient::progress);
  curl.easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText_);
}

CollectorClient::Reply CollectorClient::post(const std::string& body) {
  // libcurl may leave the buffer untouched, so text from an earlier post must not remain.
  errorText_[0] = '\0';
  const CurlLibrary& curl = CurlLibrary::get();
  CURL* easy = easy_.get();
  // The body is not copied; it has to outlive easy_perform, which blocks until the transfer ends.
  curl.easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
  curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  const CURLcode code = curl.easy_perform(easy);
  // Only a failed transfer returns here; an HTTP 500 is an answer and comes back as status 500
  // with no error.
  if (code != CURLE_OK) return {0, errorText_[0] != '\0' ? errorText_ : curl.easy_strerror(code)};
  Reply reply;
  curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.status);
  return reply;
}

// A non-zero answer makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK.
int CollectorClient::progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const CollectorClient*>(self)->abort_.load() ? 1 : 0;
}

// A count smaller than what was offered would make libcurl fail the transfer.
std::size_t CollectorClient::discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

}  // namespace iw
