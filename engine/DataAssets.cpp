#include "engine/DataAssets.h"

#include <fmt/format.h>

namespace iw {

nlohmann::json DataAssets::read(const std::filesystem::path& file) const {
  std::ifstream in(file);
  if (!in) throw SceneError(fmt::format("{}: cannot be read", file.string()));
  std::stringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& error) {
    throw SceneError(fmt::format("{}: not valid JSON: {}", file.string(), error.what()));
  }
}

}  // namespace iw
