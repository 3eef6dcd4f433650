#pragma once
// Data assets: plain records authored as JSON files in the data folder (data/<Name>.json) and
// shared by every scene. Each is read once per engine, strictly (the record's field list), and
// scene fields refer to one as "data:<Name>".
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/FieldCodecs.h"
#include "engine/SceneError.h"

namespace iw {

class Engine;

class DataAssets {
 public:
  DataAssets(Engine& engine, std::filesystem::path folder) : engine_(engine), folder_(std::move(folder)) {}

  // The asset `name` of type T, read on first use; throws SceneError naming the file and field.
  template <class T>
  T& get(const std::string& name);

 private:
  nlohmann::json read(const std::filesystem::path& file) const;
  Engine& engine_;
  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<void>> assets_;
};

template <class T>
T& DataAssets::get(const std::string& name) {
  if (auto found = assets_.find(name); found != assets_.end()) return *static_cast<T*>(found->second.get());
  std::filesystem::path file = folder_ / (name + ".json");
  nlohmann::json doc = read(file);
  auto asset = std::make_shared<T>();
  std::vector<std::string> problems;
  LoadContext context(engine_, file.string(), problems, nullptr);
  loadFields(fieldsOf<T>(), asset.get(), doc, context);
  if (!problems.empty()) throw SceneError(problems);
  T& ref = *asset;
  assets_.emplace(name, std::move(asset));
  return ref;
}

}  // namespace iw
