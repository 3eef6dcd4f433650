#include "engine/scene/JsonDocuments.h"

#include <fmt/format.h>

#include <system_error>
#include <utility>

#include "engine/scene/FastJsonReader.h"
#include "engine/scene/JsonText.h"

namespace iw {

JsonDocuments::Entry* JsonDocuments::current(const std::filesystem::path& file, Entry& fresh) {
  std::error_code sizeError, timeError;
  fresh.size = std::filesystem::file_size(file, sizeError);
  fresh.modified = std::filesystem::last_write_time(file, timeError);
  // The same words as a file that cannot be opened: one that cannot be stamped cannot be read either.
  if (sizeError || timeError) throw JsonTextError(fmt::format("{}: cannot be read", file.string()));
  auto found = entries_.find(file.string());
  if (found != entries_.end() && found->second.size == fresh.size && found->second.modified == fresh.modified) {
    return &found->second;
  }
  return nullptr;
}

void JsonDocuments::check(const std::filesystem::path& file) {
  Entry fresh;
  if (current(file, fresh)) return;
  std::string text = readJsonFileText(file);
  // A text the quick check declines is parsed at once: the parse names the problem, or (for JSON
  // the quick reader leaves to the library) gives the document to keep.
  if (FastJsonReader::check(text)) {
    fresh.text = std::move(text);
  } else {
    fresh.doc = parseJsonText(text, file.string());
  }
  entries_.insert_or_assign(file.string(), std::move(fresh));
}

const nlohmann::json& JsonDocuments::read(const std::filesystem::path& file) {
  Entry fresh;
  Entry* entry = current(file, fresh);
  if (!entry) {
    fresh.text = readJsonFileText(file);
    entry = &entries_.insert_or_assign(file.string(), std::move(fresh)).first->second;
  }
  if (!entry->doc) {
    try {
      entry->doc = parseJsonText(entry->text, file.string());
    } catch (const JsonTextError&) {
      entries_.erase(file.string());
      throw;
    }
    std::string().swap(entry->text);
  }
  return *entry->doc;
}

}  // namespace iw
