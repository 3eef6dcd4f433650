/*
 * Holds the parts of the data reference codec that do not depend on the asset type.
 */
#include "engine/scene/DataRef.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace iw {

namespace detail {
bool loadDataName(const nlohmann::json& j, std::string& name, LoadContext& c) {
  if (!j.is_string() || !j.get_ref<const std::string&>().starts_with("data:")) {
    c.error("expected a data asset \"data:<Name>\"");
    return false;
  }
  // Drops the five characters of "data:", so "data:Rifle" gives "Rifle".
  name = j.get<std::string>().substr(5);
  return true;
}

// Passes a failed asset load on as a problem of the referring field, so loading can continue.
void dataAssetUnusable(const std::string& name, const SceneError& error, LoadContext& c) {
  c.error(fmt::format("data asset \"{}\" cannot be used:\n{}", name, error.what()));
}
}  // namespace detail

}  // namespace iw
