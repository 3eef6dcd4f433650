/*
 * Serves text files by name from one folder, with a cache in front: a name is looked up, checked,
 * read and then stored.
 */
#include "engine/platform/TextResources.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace iw {

std::optional<std::string> TextResources::get(std::string_view name) {
  // Names are cached only after passing the check below, so a hit needs none; failures are not
  // cached, so a later call tries again.
  if (auto found = cache_.find(name); found != cache_.end()) return found->second;
  std::filesystem::path file = folder_ / (std::string(name) + ".txt");
  // Names stay inside the folder: no separators, no "..", no hidden files.
  if (name.empty() || name.front() == '.' || name.find_first_of("/\\") != std::string_view::npos) {
    logError(fmt::format("text resource \"{}\": not a resource name ({})", name, file.string()));
    return std::nullopt;
  }
  std::error_code error;
  std::ifstream in;
  // The error_code overload reports trouble as false instead of throwing, and a directory is not
  // opened.
  if (std::filesystem::is_regular_file(file, error)) in.open(file, std::ios::binary);
  if (!in.is_open()) {
    logError(fmt::format("text resource \"{}\": {} cannot be read", name, file.string()));
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return cache_.emplace(std::string(name), text.str()).first->second;
}

}  // namespace iw
