#include "engine/DataAssets.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Engine.h"
#include "engine/FieldContext.h"
#include "engine/SceneError.h"

namespace iw {

void DataAssets::read(const std::string& name, void* asset, const std::vector<FieldInfo>& fields) const {
  std::filesystem::path file = folder_ / (name + ".json");
  std::ifstream in(file);
  if (!in) throw SceneError(fmt::format("{}: cannot be read", file.string()));
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& error) {
    throw SceneError(fmt::format("{}: not valid JSON: {}", file.string(), error.what()));
  }
  std::vector<std::string> problems;
  LoadContext context(engine_, file.string(), problems, nullptr);
  loadFields(fields, asset, doc, context);
  if (!problems.empty()) throw SceneError(problems);
}

DataAssets& dataAssetsOf(Engine& engine) { return engine.dataAssets(); }

}  // namespace iw
