#include "engine/scene/JsonDocuments.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/scene/JsonText.h"

namespace iw {

const nlohmann::json& JsonDocuments::read(const std::filesystem::path& file) {
  std::error_code sizeError, timeError;
  std::uintmax_t size = std::filesystem::file_size(file, sizeError);
  std::filesystem::file_time_type modified = std::filesystem::last_write_time(file, timeError);
  // The same words as a file that cannot be opened: one that cannot be stamped cannot be read either.
  if (sizeError || timeError) throw JsonTextError(fmt::format("{}: cannot be read", file.string()));
  auto found = entries_.find(file.string());
  if (found != entries_.end() && found->second.size == size && found->second.modified == modified) {
    return found->second.doc;
  }
  nlohmann::json doc = readJsonFile(file);
  Entry& entry = entries_[file.string()];
  entry = {size, modified, std::move(doc)};
  return entry.doc;
}

}  // namespace iw
