/*
 * Installs a sink that stores each line with its level, and keeps the replaced sink for the
 * destructor to put back.
 */
#include "support/LogCapture.h"

namespace iw::test {

// lines_ is declared before previous_, so it exists before the sink can be called.
LogCapture::LogCapture()
    : previous_(setLogSink([this](LogLevel level, std::string_view line) { lines_.emplace_back(level, line); })) {}

LogCapture::~LogCapture() { setLogSink(std::move(previous_)); }

std::vector<std::string> LogCapture::texts() const {
  std::vector<std::string> out;
  for (const auto& [level, line] : lines_) out.push_back(line);
  return out;
}

std::vector<std::string> LogCapture::at(LogLevel wanted) const {
  std::vector<std::string> out;
  for (const auto& [level, line] : lines_) {
    if (level == wanted) out.push_back(line);
  }
  return out;
}

}  // namespace iw::test
