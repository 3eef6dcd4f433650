#pragma once
// Analytics events that a launch could not deliver, kept in a file for the next launch: one event a
// line, in the form posted ({"name", "t", "params"}). The next launch posts them before its own. The
// file is replaced whole (see replaceFile), so a crash leaves the old contents or the new, never a
// mix; it holds what a launch took until the launch delivers it or ends, so events a killed launch
// took are not lost (they may arrive twice: delivery is at least once).
#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/analytics/AnalyticsEvent.h"

namespace iw {

class AnalyticsOutbox {
 public:
  explicit AnalyticsOutbox(std::filesystem::path file) : file_(std::move(file)) {}

  // The outbox kept beside a profile file; none (an empty path) for a profile kept in memory.
  static std::filesystem::path besideProfile(const std::filesystem::path& profile);

  const std::filesystem::path& file() const { return file_; }

  struct Loaded {
    std::deque<AnalyticsEvent> events;  // oldest first
    std::size_t skipped = 0;            // lines that were not an event, or past the limit
    std::optional<std::string> error;   // why the file could not be read
  };
  // The first `limit` events of the file; a missing file is an empty outbox.
  Loaded load(std::size_t limit) const;

  // Replaces the file's events by `events`, removing it when there are none. Returns why that
  // failed, or nothing.
  std::optional<std::string> store(const std::deque<AnalyticsEvent>& events) const;

 private:
  std::filesystem::path file_;
};

}  // namespace iw
