#pragma once
// libcurl, loaded when the first web request is made rather than when the program starts: the
// library and the thirty-odd libraries it needs (TLS, Kerberos, LDAP, ...) would otherwise be mapped
// and relocated by every run, `--version` and sessions that never go online included.
//
// The functions are the library's own, reached through pointers resolved once. When the library
// cannot be loaded, `loaded()` is false and `problem()` says why; nothing else may be called then.
#include <curl/curl.h>

#include <string>

namespace iw {

class CurlLibrary {
 public:
  // The process-wide library, loaded (and its global state set up) on the first call.
  static const CurlLibrary& get();

  // The process-wide library; throws std::runtime_error with `problem()` when it is not loaded.
  static const CurlLibrary& required();

  // Loads the library of that file name; a failure is kept in `problem()`. Public so a test can
  // name a library that is not there.
  explicit CurlLibrary(const char* fileName);
  ~CurlLibrary();
  CurlLibrary(const CurlLibrary&) = delete;
  CurlLibrary& operator=(const CurlLibrary&) = delete;

  bool loaded() const { return handle_ != nullptr; }
  const std::string& problem() const { return problem_; }

  CURLcode (*global_init)(long flags) = nullptr;
  void (*global_cleanup)() = nullptr;
  CURL* (*easy_init)() = nullptr;
  CURLcode (*easy_setopt)(CURL* easy, CURLoption option, ...) = nullptr;
  CURLcode (*easy_perform)(CURL* easy) = nullptr;
  CURLcode (*easy_getinfo)(CURL* easy, CURLINFO info, ...) = nullptr;
  const char* (*easy_strerror)(CURLcode code) = nullptr;
  void (*easy_cleanup)(CURL* easy) = nullptr;
  CURLM* (*multi_init)() = nullptr;
  CURLMcode (*multi_add_handle)(CURLM* multi, CURL* easy) = nullptr;
  CURLMcode (*multi_remove_handle)(CURLM* multi, CURL* easy) = nullptr;
  CURLMcode (*multi_perform)(CURLM* multi, int* running) = nullptr;
  CURLMsg* (*multi_info_read)(CURLM* multi, int* left) = nullptr;
  CURLMcode (*multi_poll)(CURLM* multi, curl_waitfd fds[], unsigned int count, int timeoutMs, int* ready) = nullptr;
  CURLMcode (*multi_wakeup)(CURLM* multi) = nullptr;
  CURLMcode (*multi_cleanup)(CURLM* multi) = nullptr;
  curl_slist* (*slist_append)(curl_slist* list, const char* text) = nullptr;
  void (*slist_free_all)(curl_slist* list) = nullptr;
  CURLU* (*url)() = nullptr;
  CURLUcode (*url_set)(CURLU* url, CURLUPart part, const char* text, unsigned int flags) = nullptr;
  CURLUcode (*url_get)(const CURLU* url, CURLUPart part, char** text, unsigned int flags) = nullptr;
  void (*url_cleanup)(CURLU* url) = nullptr;
  void (*free)(void* text) = nullptr;

 private:
  void* handle_ = nullptr;
  std::string problem_;
};

}  // namespace iw
