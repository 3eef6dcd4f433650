/*
 * Fills an asset from its JSON file, gathering field problems so that one SceneError lists them
 * together; by then the asset may be partly filled.
 */
#include "engine/DataAssets.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/FieldContext.h"
#include "engine/JsonDocuments.h"
#include "engine/JsonText.h"
#include "engine/SceneError.h"

namespace iw {

void DataAssets::read(const std::string& name, void* asset, const std::vector<FieldInfo>& fields) const {
  std::filesystem::path file = folder_ / (name + ".json");
  const nlohmann::json* doc = nullptr;
  try {
    doc = &engine_.documents().read(file);
  } catch (const JsonTextError& error) {
    // Rethrown as SceneError, the one type that callers such as DataRef's loader catch.
    throw SceneError(error.what());
  }
  std::vector<std::string> problems;
  LoadContext context(engine_, file.string(), problems, nullptr);
  loadFields(fields, asset, *doc, context);
  if (!problems.empty()) throw SceneError(problems);
}

DataAssets& dataAssetsOf(Engine& engine) { return engine.dataAssets(); }

}  // namespace iw
