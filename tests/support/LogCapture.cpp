#include "support/LogCapture.h"

namespace iw::test {

LogCapture::LogCapture()
    : previous_(setLogSink([this](LogLevel level, std::string_view line) { lines_.emplace_back(level, line); })) {}

LogCapture::~LogCapture() { setLogSink(std::move(previous_)); }

}  // namespace iw::test
