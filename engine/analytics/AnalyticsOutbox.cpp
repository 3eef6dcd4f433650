/*
 * Reads and writes the file of undelivered events. load goes line by line and counts what it
 * cannot use instead of failing; store builds the whole text before replacing the file. Both hand
 * file errors back as text.
 */
#include "engine/analytics/AnalyticsOutbox.h"

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/platform/ReplaceFile.h"

namespace iw {
namespace {

// One line of the file as an event, or nothing when it is not one.
std::optional<AnalyticsEvent> readEvent(const std::string& line) {
  // With exceptions off, bad JSON gives a discarded value, which is not an object and so is
  // refused below.
  const nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
  if (!json.is_object() || !json.contains("name") || !json["name"].is_string() || !json.contains("t") ||
      !json["t"].is_number()) {
    return std::nullopt;
  }
  AnalyticsEvent event{json["name"].get<std::string>(), json["t"].get<double>(), {}};
  if (!std::isfinite(event.t)) return std::nullopt;
  if (json.contains("params")) {
    if (!json["params"].is_object()) return std::nullopt;
    for (const auto& item : json["params"].items()) {
      if (!item.value().is_string()) return std::nullopt;
      event.parameters.emplace(item.key(), item.value().get<std::string>());
    }
  }
  // Refuses unknown keys by count: name, t and one key other than params make 3 where 2 are
  // allowed.
  return json.size() == (json.contains("params") ? 3u : 2u) ? std::optional(std::move(event)) : std::nullopt;
}

std::string lastError() { return std::strerror(errno); }

}  // namespace

std::filesystem::path AnalyticsOutbox::besideProfile(const std::filesystem::path& profile) {
  if (profile == ":memory:") return {};
  // Appended after the extension: "a.db" becomes "a.db-analytics.jsonl".
  return profile.string() + "-analytics.jsonl";
}

AnalyticsOutbox::Loaded AnalyticsOutbox::load(std::size_t limit) const {
  Loaded loaded;
  std::error_code missing;
  if (!std::filesystem::exists(file_, missing)) return loaded;
  std::ifstream in(file_, std::ios::binary);
  if (!in) {
    loaded.error = fmt::format("cannot read {}: {}", file_.string(), lastError());
    return loaded;
  }
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    // Lines past the limit are counted but not parsed: five events with a limit of 2 give 2 events
    // and 3 skipped.
    std::optional<AnalyticsEvent> event = loaded.events.size() < limit ? readEvent(line) : std::nullopt;
    if (event) {
      loaded.events.push_back(std::move(*event));
    } else {
      ++loaded.skipped;
    }
  }
  // Reaching the end of the file does not set badbit, so only a read error counts; events read
  // before it are kept.
  if (in.bad()) loaded.error = fmt::format("cannot read {}: {}", file_.string(), lastError());
  return loaded;
}

std::optional<std::string> AnalyticsOutbox::store(const std::deque<AnalyticsEvent>& events) const {
  std::error_code error;
  if (events.empty()) {
    // Removing a file that is not there sets no error, so storing an empty queue twice succeeds.
    std::filesystem::remove(file_, error);
    if (error) return fmt::format("cannot remove {}: {}", file_.string(), error.message());
    return std::nullopt;
  }
  std::string text;
  for (const AnalyticsEvent& event : events) text += toJsonText(toJson(event)) + '\n';
  if (std::optional<std::string> why = replaceFile(file_, text)) {
    return fmt::format("cannot write {}: {}", file_.string(), *why);
  }
  return std::nullopt;
}

}  // namespace iw
