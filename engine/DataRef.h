/*
 * Turns a "data:<Name>" string into a pointer to the shared asset and back into text. The name is
 * kept beside the pointer because dump() writes it out again.
 */
#pragma once
// A scene field holding a shared data asset, written "data:<Name>" (see DataAssets.h).
#include <string>

#include "engine/DataAssets.h"
#include "engine/Engine.h"

namespace iw {

template <class T>
struct DataRef {
  T* asset = nullptr;
  std::string name;
  T* operator->() const { return asset; }
  T& operator*() const { return *asset; }
  explicit operator bool() const { return asset != nullptr; }
};

template <class T>
struct FieldCodec<DataRef<T>> : PlainCodec<DataRef<T>>, ReferenceCodec<DataRef<T>> {
  static void load(const nlohmann::json& j, DataRef<T>& v, LoadContext& c) {
    if (!j.is_string() || !j.get_ref<const std::string&>().starts_with("data:")) {
      c.error("expected a data asset \"data:<Name>\"");
      return;
    }
    // Drops the five characters of "data:", so "data:WeaponsData" becomes "WeaponsData".
    std::string name = j.get<std::string>().substr(5);
    try {
      // get() runs before the assignment, so when it throws, `v` keeps its old value.
      v = {&c.engine().dataAssets().template get<T>(name), name};
    } catch (const SceneError& error) {
      c.error(fmt::format("data asset \"{}\" cannot be used:\n{}", name, error.what()));
    }
  }
  static nlohmann::json dump(const DataRef<T>& v, DumpContext&) { return "data:" + v.name; }
};

}  // namespace iw
