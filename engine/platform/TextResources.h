#pragma once
// Read-only text resources by name: <folder>/<name>.txt, read byte for byte on first use and kept.
// The engine's folder is data/resources.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace iw {

class TextResources {
 public:
  explicit TextResources(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The text of resource `name`. A resource that cannot be read, or a name that is empty or holds
  // a path separator or starts with '.', gives nothing and a logged error naming the path.
  std::optional<std::string> get(std::string_view name);

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::string, std::less<>> cache_;
};

}  // namespace iw
