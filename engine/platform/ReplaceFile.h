#pragma once
// Replacing a file whole: the new contents go to a file of a fresh name beside it, created
// exclusively (a file or link planted there is never written through), reach the disk and are then
// renamed over it, so a crash leaves the old contents or the new, never a mix.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace iw {

// Replaces `path` by `text`; returns why that failed (nothing then changes at `path`), or nothing.
std::optional<std::string> replaceFile(const std::filesystem::path& path, std::string_view text);

}  // namespace iw
