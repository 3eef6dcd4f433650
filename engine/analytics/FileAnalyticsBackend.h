#pragma once
// Appends each event to a file as one JSON object per line ({"name":...,"t":...}). Every line is
// flushed to the operating system before send() returns, so a crash loses no event already sent and
// another process can follow the file as it grows. Lines from earlier runs are kept. A write that
// fails is reported once as a warning on the log (again after a later write succeeds); send() never
// throws. Used from one thread.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/analytics/AnalyticsBackend.h"

namespace iw {

class FileAnalyticsBackend final : public AnalyticsBackend {
 public:
  // Opens `path` for appending, creating the file but not missing directories. Throws
  // std::system_error naming the path and the reason when it cannot be opened.
  explicit FileAnalyticsBackend(std::filesystem::path path);

  void send(const AnalyticsEvent& event) override;
  void flush() override;

 private:
  struct CloseFile {
    void operator()(std::FILE* file) const;
  };

  void check(bool written);

  std::filesystem::path path_;
  std::unique_ptr<std::FILE, CloseFile> file_;
  bool failing_ = false;
};

}  // namespace iw
