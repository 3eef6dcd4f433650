#pragma once
// Data assets: plain records authored as JSON files in the data folder (data/<Name>.json) and
// shared by every scene. Each is read once per engine, strictly (the record's field list), and
// scene fields refer to one as "data:<Name>".
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

namespace iw {

class Engine;

class DataAssets {
 public:
  DataAssets(Engine& engine, std::filesystem::path folder) : engine_(engine), folder_(std::move(folder)) {}

  // The asset `name` of type T, read on first use; throws SceneError naming the file and field.
  template <class T>
  T& get(const std::string& name);

 private:
  // Reads data/<name>.json into `asset` through its field list; throws SceneError on any problem.
  void read(const std::string& name, void* asset, const std::vector<FieldInfo>& fields) const;
  Engine& engine_;
  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<void>> assets_;
};

// The data assets of `engine`, for code that sees the engine only by name.
DataAssets& dataAssetsOf(Engine& engine);

template <class T>
T& DataAssets::get(const std::string& name) {
  if (auto found = assets_.find(name); found != assets_.end()) return *static_cast<T*>(found->second.get());
  auto asset = std::make_shared<T>();
  read(name, asset.get(), fieldsOf<T>());
  T& ref = *asset;
  assets_.emplace(name, std::move(asset));
  return ref;
}

}  // namespace iw
