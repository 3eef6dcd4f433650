/*
 * Appends events to a file as JSON lines. The file is opened once in the constructor, which throws
 * if that fails; send and flush both pass their result to check.
 */
#include "engine/analytics/FileAnalyticsBackend.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace iw {

void FileAnalyticsBackend::CloseFile::operator()(std::FILE* file) const { std::fclose(file); }

FileAnalyticsBackend::FileAnalyticsBackend(std::filesystem::path path)
    : path_(std::move(path)), file_(std::fopen(path_.c_str(), "a")) {
  if (!file_) {
    throw std::system_error(errno, std::generic_category(),
                            fmt::format("cannot open analytics file '{}'", path_.string()));
  }
}

void FileAnalyticsBackend::send(const AnalyticsEvent& event) {
  const std::string line = toJsonText(toJson(event)) + '\n';
  // Flushed per event, so a crash of the game does not lose lines still in the stdio buffer.
  check(std::fwrite(line.data(), 1, line.size(), file_.get()) == line.size() && std::fflush(file_.get()) == 0);
}

void FileAnalyticsBackend::flush() { check(std::fflush(file_.get()) == 0); }

void FileAnalyticsBackend::check(bool written) {
  // Warns once per run of failures: fail, fail, success, fail gives two warnings.
  if (!written && !failing_) {
    logWarning(fmt::format("cannot write analytics file '{}': {}", path_.string(), std::strerror(errno)));
  }
  failing_ = !written;
}

}  // namespace iw
