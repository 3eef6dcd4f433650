#pragma once
// Collects every log line written while the object exists, then restores the previous sink.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace iw::test {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::pair<LogLevel, std::string>>& lines() const { return lines_; }
  // The lines' texts, of every level or of one.
  std::vector<std::string> texts() const;
  std::vector<std::string> at(LogLevel level) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::pair<LogLevel, std::string>> lines_;
  LogSink previous_;
};

}  // namespace iw::test
