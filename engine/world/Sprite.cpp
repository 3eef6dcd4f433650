/*
 * Converts a picture name to and from its prefixed JSON string, with null and the empty name
 * standing for each other.
 */
#include "engine/world/Sprite.h"

#include <nlohmann/json.hpp>

namespace iw {

void FieldCodec<Sprite>::load(const nlohmann::json& j, Sprite& v, LoadContext& c) {
  if (j.is_null()) {
    v = {};
  } else if (j.is_string() && j.get_ref<const std::string&>().starts_with("sprite:")) {
    // Drops the 7 characters of the prefix: "sprite:coin" gives "coin".
    v.name = j.get<std::string>().substr(7);
  } else {
    // v keeps its earlier value here.
    c.error("expected a picture \"sprite:<name>\" or null");
  }
}

void FieldCodec<Sprite>::dump(const Sprite& v, nlohmann::json& out, DumpContext&) {
  if (v.name.empty()) {
    out = nullptr;
  } else {
    out = "sprite:" + v.name;
  }
}

}  // namespace iw
