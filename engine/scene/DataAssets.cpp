/*
 * Fills a record from a JSON file through its field list. The typed get calls read on a cache miss
 * and stores the asset only after read returns, so a failed read leaves nothing cached.
 */
#include "engine/scene/DataAssets.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/scene/FieldContext.h"
#include "engine/scene/JsonDocuments.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/SceneError.h"

namespace iw {

void DataAssets::read(const std::string& name, void* asset, const std::vector<FieldInfo>& fields) const {
  std::filesystem::path file = folder_ / (name + ".json");
  const nlohmann::json* doc = nullptr;
  try {
    doc = &engine_.documents().read(file);
  } catch (const JsonTextError& error) {
    throw SceneError(error.what());
  }
  std::vector<std::string> problems;
  // The context writes into problems, so the list must be examined after loadFields.
  LoadContext context(engine_, file.string(), problems, nullptr);
  loadFields(fields, asset, *doc, context);
  if (!problems.empty()) throw SceneError(problems);
}

DataAssets& dataAssetsOf(Engine& engine) { return engine.dataAssets(); }

}  // namespace iw
