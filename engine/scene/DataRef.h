#pragma once
// A scene field holding a shared data asset, written "data:<Name>" (see DataAssets.h).
#include <string>

#include "engine/scene/DataAssets.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/scene/SceneError.h"

namespace iw {

template <class T>
struct DataRef {
  T* asset = nullptr;
  std::string name;
  T* operator->() const { return asset; }
  T& operator*() const { return *asset; }
  explicit operator bool() const { return asset != nullptr; }
};

namespace detail {
// The name in "data:<Name>"; false after reporting any other value.
bool loadDataName(const nlohmann::json& j, std::string& name, LoadContext& c);
void dataAssetUnusable(const std::string& name, const SceneError& error, LoadContext& c);
}  // namespace detail

template <class T>
struct FieldCodec<DataRef<T>> : PlainCodec<DataRef<T>>, ReferenceCodec<DataRef<T>> {
  static void load(const nlohmann::json& j, DataRef<T>& v, LoadContext& c) {
    std::string name;
    if (!detail::loadDataName(j, name, c)) return;
    try {
      v = {&dataAssetsOf(c.engine()).template get<T>(name), name};
    } catch (const SceneError& error) {
      detail::dataAssetUnusable(name, error, c);
    }
  }
  static void dump(const DataRef<T>& v, nlohmann::json& out, DumpContext&) {
    detail::writeString(out, "data:" + v.name);
  }
};

}  // namespace iw
