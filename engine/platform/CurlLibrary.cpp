/*
 * Opens libcurl at run time and fills a table of function pointers from it. The constructor goes
 * through loading, resolving and global set-up in that order and sets handle_ after all three
 * succeed, so a non-null handle_ means that the whole table is usable. A failure leaves a message
 * in problem_ instead, which required() turns into an exception.
 */
#include "engine/platform/CurlLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>
#include <type_traits>

namespace iw {
namespace {

// The file name every libcurl since 7.16 answers to, whichever TLS library it was built with.
constexpr const char* kCurlFileName = "libcurl.so.4";

}  // namespace

const CurlLibrary& CurlLibrary::get() {
  // A function-local static is initialised once even when threads race here; a failed load is kept
  // too and not tried again.
  static const CurlLibrary library(kCurlFileName);
  return library;
}

const CurlLibrary& CurlLibrary::required() {
  const CurlLibrary& library = get();
  if (!library.loaded()) throw std::runtime_error(library.problem());
  return library;
}

CurlLibrary::CurlLibrary(const char* fileName) {
  // RTLD_NOW makes unresolved symbols fail here rather than at a later call.
  void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    problem_ = fmt::format("the network library {} cannot be loaded ({})", fileName, why ? why : "not found");
    return;
  }
  bool complete = true;
  auto resolve = [&](auto& function, const char* name) {
    // The cast takes its type from the field passed in, so field and name must belong together.
    // The first missing name is the one reported.
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
    if (!function && complete) {
      complete = false;
      problem_ = fmt::format("the network library {} has no {}", fileName, name);
    }
  };
  resolve(global_init, "curl_global_init");
  resolve(global_cleanup, "curl_global_cleanup");
  resolve(easy_init, "curl_easy_init");
  resolve(easy_setopt, "curl_easy_setopt");
  resolve(easy_perform, "curl_easy_perform");
  resolve(easy_getinfo, "curl_easy_getinfo");
  resolve(easy_strerror, "curl_easy_strerror");
  resolve(easy_cleanup, "curl_easy_cleanup");
  resolve(multi_init, "curl_multi_init");
  resolve(multi_add_handle, "curl_multi_add_handle");
  resolve(multi_remove_handle, "curl_multi_remove_handle");
  resolve(multi_perform, "curl_multi_perform");
  resolve(multi_info_read, "curl_multi_info_read");
  resolve(multi_poll, "curl_multi_poll");
  resolve(multi_wakeup, "curl_multi_wakeup");
  resolve(multi_cleanup, "curl_multi_cleanup");
  resolve(slist_append, "curl_slist_append");
  resolve(slist_free_all, "curl_slist_free_all");
  resolve(url, "curl_url");
  resolve(url_set, "curl_url_set");
  resolve(url_get, "curl_url_get");
  resolve(url_cleanup, "curl_url_cleanup");
  resolve(free, "curl_free");
  // global_init may be null unless everything resolved, so complete is tested first.
  if (complete && global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    complete = false;
    problem_ = fmt::format("the network library {} could not be set up", fileName);
  }
  if (!complete) {
    dlclose(handle);
    return;
  }
  handle_ = handle;
}

CurlLibrary::~CurlLibrary() {
  if (!handle_) return;
  // The clean-up code lives in the library, so it runs before the unload.
  global_cleanup();
  dlclose(handle_);
}

}  // namespace iw
