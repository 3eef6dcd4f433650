/*
 * Turns a JSON build list into a checked list of scenes and looks entries up in it. load reads the
 * whole document, tests each item in turn and gathers the problems as text, so that one SceneError
 * reports them together. A BuildList comes out of load only when no problem was found, which is
 * why the lookups can stop at the first match.
 */
#include "engine/scene/BuildList.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/scene/JsonText.h"
#include "engine/scene/SceneError.h"

namespace iw {

BuildList BuildList::load(const std::filesystem::path& file) {
  nlohmann::json doc;
  try {
    doc = readJsonFile(file);
  } catch (const JsonTextError& error) {
    throw SceneError(error.what());
  }
  // Without an array there are no entries to go through, so this ends the load at once instead of
  // joining the gathered problems.
  if (!doc.is_array()) throw SceneError(fmt::format("{}: expected an array of {{index, name, file}}", file.string()));

  std::vector<std::string> problems;
  std::vector<BuildEntry> entries;
  for (std::size_t i = 0; i < doc.size(); ++i) {
    const nlohmann::json& item = doc[i];
    std::string where = fmt::format("{}: entry {}", file.string(), i);
    // The order matters: each key is known to exist before item[...] reads it, as the const
    // operator[] must not be given a missing key. The size test refuses extra keys.
    if (!item.is_object() || !item.contains("index") || !item["index"].is_number_integer() || !item.contains("name") ||
        !item["name"].is_string() || !item.contains("file") || !item["file"].is_string() || item.size() != 3) {
      problems.push_back(where + ": expected exactly {\"index\": int, \"name\": string, \"file\": string}");
      continue;
    }
    // A large unsigned value is turned into -1 before any conversion to a signed type: 3000000000
    // becomes -1 and fails the range test below, while the message still prints the number as
    // written.
    const std::int64_t index = item["index"].is_number_unsigned() && item["index"].get<std::uint64_t>() > INT32_MAX
                                   ? -1
                                   : item["index"].get<std::int64_t>();
    if (index < 0 || index > INT32_MAX) {
      problems.push_back(fmt::format("{}: index {} is not between 0 and {}", where, item["index"].dump(), INT32_MAX));
      continue;
    }
    // A scene file lies in the build list's own folder or below it, whatever the list says.
    const std::filesystem::path named = item["file"].get<std::string>();
    // The test looks at whole path parts: "maps/../a.json" is refused even though it would end up
    // inside, while "a..b.json" passes.
    const bool inside = named.is_relative() && !named.has_root_name() && !named.empty() &&
                        std::none_of(named.begin(), named.end(), [](const auto& part) { return part == ".."; });
    if (!inside) {
      problems.push_back(fmt::format("{}: file \"{}\" is not a path inside {} (relative, without \"..\")", where,
                                     named.string(), file.parent_path().string()));
      continue;
    }
    BuildEntry entry{static_cast<int>(index), item["name"].get<std::string>(), file.parent_path() / named};
    // An entry is compared with those accepted before it and is added even when it repeats one, so
    // a third copy of an index is reported twice.
    for (const BuildEntry& other : entries) {
      if (other.index == entry.index) {
        problems.push_back(fmt::format("{}: index {} is listed twice", where, entry.index));
      }
      if (other.name == entry.name) {
        problems.push_back(fmt::format("{}: name \"{}\" is listed twice", where, entry.name));
      }
    }
    entries.push_back(std::move(entry));
  }
  if (!problems.empty()) throw SceneError(problems);
  return BuildList(std::move(entries));
}

// The pointer leads into this list's own entries, so it must not outlive the list; null means no
// such index.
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
