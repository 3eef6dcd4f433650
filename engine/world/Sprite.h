#pragma once
// A picture by name ("sprite:coin" in scene files). Headless, only the name matters.
#include <string>

#include "engine/scene/FieldCodecs.h"

namespace iw {

struct Sprite {
  std::string name;
  bool operator==(const Sprite&) const = default;
};

template <>
struct FieldCodec<Sprite> : PlainCodec<Sprite> {
  static void load(const nlohmann::json& j, Sprite& v, LoadContext& c);
  static void dump(const Sprite& v, nlohmann::json& out, DumpContext& c);
};

}  // namespace iw
