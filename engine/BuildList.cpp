/*
 * Reads the build list from a JSON array and looks its entries up by index or by name. load checks
 * the whole array and gathers the problems before it throws, so one run shows them together; a
 * list is built only when there are none. The lookups scan linearly and return a pointer into the
 * list's own vector, or nullptr when nothing matches.
 */
#include "engine/BuildList.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "engine/SceneError.h"

namespace iw {

BuildList BuildList::load(const std::filesystem::path& file) {
  nlohmann::json doc;
  try {
    doc = readJsonFile(file);
  } catch (const JsonTextError& error) {
    throw SceneError(error.what());
  }
  if (!doc.is_array()) throw SceneError(fmt::format("{}: expected an array of {{index, name, file}}", file.string()));

  std::vector<std::string> problems;
  std::vector<BuildEntry> entries;
  for (std::size_t i = 0; i < doc.size(); ++i) {
    const nlohmann::json& item = doc[i];
    std::string where = fmt::format("{}: entry {}", file.string(), i);
    // The size test rejects extra keys: {index, name, file, note} has four members and is
    // reported. An entry that fails any part is skipped, so the get calls below read values of the
    // checked kinds.
    if (!item.is_object() || !item.contains("index") || !item["index"].is_number_integer() || !item.contains("name") ||
        !item["name"].is_string() || !item.contains("file") || !item["file"].is_string() || item.size() != 3) {
      problems.push_back(where + ": expected exactly {\"index\": int, \"name\": string, \"file\": string}");
      continue;
    }
    BuildEntry entry{item["index"].get<int>(), item["name"].get<std::string>(),
                     file.parent_path() / item["file"].get<std::string>()};
    for (const BuildEntry& other : entries) {
      if (other.index == entry.index)
        problems.push_back(fmt::format("{}: index {} is listed twice", where, entry.index));
      if (other.name == entry.name)
        problems.push_back(fmt::format("{}: name \"{}\" is listed twice", where, entry.name));
    }
    entries.push_back(std::move(entry));
  }
  if (!problems.empty()) throw SceneError(problems);
  return BuildList(std::move(entries));
}

const BuildEntry* BuildList::byIndex(int index) const {
  for (const BuildEntry& e : entries_) {
    if (e.index == index) return &e;
  }
  return nullptr;
}

const BuildEntry* BuildList::byName(std::string_view name) const {
  for (const BuildEntry& e : entries_) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

}  // namespace iw
