#include "engine/DataAssets.h"

#include "engine/JsonText.h"

namespace iw {

nlohmann::json DataAssets::read(const std::filesystem::path& file) const {
  try {
    return readJsonFile(file);
  } catch (const JsonTextError& error) {
    throw SceneError(error.what());
  }
}

}  // namespace iw
