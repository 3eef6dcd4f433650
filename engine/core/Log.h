#pragma once
// The one sink for debug lines. Lines go to standard error unless a sink is installed (tests capture
// them, the program's transcript shows them with --log).
#include <functional>
#include <string_view>

namespace iw {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Installs `sink` for every later line; an empty sink restores standard error. Returns the previous one.
LogSink setLogSink(LogSink sink);

void log(LogLevel level, std::string_view line);
inline void logInfo(std::string_view line) { log(LogLevel::Info, line); }
inline void logWarning(std::string_view line) { log(LogLevel::Warning, line); }
inline void logError(std::string_view line) { log(LogLevel::Error, line); }

const char* logLevelName(LogLevel level);

}  // namespace iw
