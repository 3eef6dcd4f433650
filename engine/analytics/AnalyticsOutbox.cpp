#include "engine/analytics/AnalyticsOutbox.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

namespace iw {
namespace {

// One line of the file as an event, or nothing when it is not one.
std::optional<AnalyticsEvent> readEvent(const std::string& line) {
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
  return json.size() == (json.contains("params") ? 3u : 2u) ? std::optional(std::move(event)) : std::nullopt;
}

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string lastError() { return std::strerror(errno); }

}  // namespace

std::filesystem::path AnalyticsOutbox::besideProfile(const std::filesystem::path& profile) {
  if (profile == ":memory:") return {};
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
    std::optional<AnalyticsEvent> event = loaded.events.size() < limit ? readEvent(line) : std::nullopt;
    if (event) {
      loaded.events.push_back(std::move(*event));
    } else {
      ++loaded.skipped;
    }
  }
  if (in.bad()) loaded.error = fmt::format("cannot read {}: {}", file_.string(), lastError());
  return loaded;
}

std::optional<std::string> AnalyticsOutbox::store(const std::deque<AnalyticsEvent>& events) const {
  std::error_code error;
  if (events.empty()) {
    std::filesystem::remove(file_, error);
    if (error) return fmt::format("cannot remove {}: {}", file_.string(), error.message());
    return std::nullopt;
  }
  // A name of its own, created exclusively: a file or link planted at a guessable name is never
  // written through.
  std::string name = file_.string() + ".XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return fmt::format("cannot write beside {}: {}", file_.string(), lastError());
  const std::filesystem::path temporary = name;
  {
    std::unique_ptr<std::FILE, CloseFile> out(::fdopen(fd, "w"));
    if (!out) ::close(fd);
    bool written = out != nullptr;
    for (const AnalyticsEvent& event : events) {
      const std::string line = toJsonText(toJson(event)) + '\n';
      written = written && std::fwrite(line.data(), 1, line.size(), out.get()) == line.size();
    }
    // Flushed to the disk before the rename, so the rename never exposes a file still being written.
    written = written && std::fflush(out.get()) == 0 && fsync(fileno(out.get())) == 0;
    if (!written || std::fclose(out.release()) != 0) {
      std::string why = lastError();
      std::filesystem::remove(temporary, error);
      return fmt::format("cannot write {}: {}", temporary.string(), why);
    }
  }
  std::filesystem::rename(temporary, file_, error);
  if (error) {
    std::string why = error.message();
    std::filesystem::remove(temporary, error);
    return fmt::format("cannot replace {}: {}", file_.string(), why);
  }
  return std::nullopt;
}

}  // namespace iw
