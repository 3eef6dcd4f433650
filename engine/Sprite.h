#pragma once
// A picture by name ("sprite:coin" in scene files). Headless, only the name matters.
#include <string>

#include "engine/FieldCodecs.h"

namespace iw {

struct Sprite {
  std::string name;
  bool operator==(const Sprite&) const = default;
};

template <>
struct FieldCodec<Sprite> : PlainCodec<Sprite> {
  static void load(const nlohmann::json& j, Sprite& v, LoadContext& c) {
    if (j.is_null()) {
      v = {};
    } else if (j.is_string() && j.get_ref<const std::string&>().starts_with("sprite:")) {
      v.name = j.get<std::string>().substr(7);
    } else {
      c.error("expected a picture \"sprite:<name>\" or null");
    }
  }
  static nlohmann::json dump(const Sprite& v, DumpContext&) {
    return v.name.empty() ? nlohmann::json(nullptr) : nlohmann::json("sprite:" + v.name);
  }
};

}  // namespace iw
