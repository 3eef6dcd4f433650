/*
 * Routes each line to the calling thread's own sink, or to standard error while that thread has
 * none installed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace iw {
namespace {
LogSink& currentSink() {
  static thread_local LogSink sink;
  return sink;
}
}  // namespace

LogSink setLogSink(LogSink sink) { return std::exchange(currentSink(), std::move(sink)); }

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void log(LogLevel level, std::string_view line) {
  if (const LogSink& sink = currentSink()) {
    sink(level, line);
    return;
  }
  // The view need not end in a null, so its length is passed as the precision.
  std::fprintf(stderr, "%s: %.*s\n", logLevelName(level), static_cast<int>(line.size()), line.data());
}

}  // namespace iw
