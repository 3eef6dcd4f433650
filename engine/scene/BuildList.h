#pragma once
// The scenes of the build, by index and name (data/scenes/build.json: [{index, name, file}]).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace iw {

struct BuildEntry {
  int index = 0;
  std::string name;
  std::filesystem::path file;  // absolute, resolved against the build list's folder
};

class BuildList {
 public:
  BuildList() = default;
  explicit BuildList(std::vector<BuildEntry> entries) : entries_(std::move(entries)) {}
  // Reads a build list file; throws SceneError naming the file and the entry on any problem.
  static BuildList load(const std::filesystem::path& file);

  const BuildEntry* byIndex(int index) const;
  const BuildEntry* byName(std::string_view name) const;
  const std::vector<BuildEntry>& entries() const { return entries_; }

 private:
  std::vector<BuildEntry> entries_;
};

}  // namespace iw
