#pragma once
// A sound asset: its name (what lookups compare, exactly) and its length in seconds. The clips come
// from the sound list (data/sounds.json); scene fields name one as "clip:<name>".
#include <string>

#include "engine/scene/FieldCodecs.h"

namespace iw {

struct AudioClip {
  std::string name;
  float length = 0.0f;

  static void reflect(FieldList<AudioClip>& f) {
    f.field("name", &AudioClip::name, kFieldRequired).field("length", &AudioClip::length, kFieldRequired);
  }
};

// A reference to a clip of the sound list; empty when no clip is set.
using ClipRef = const AudioClip*;

template <>
struct FieldCodec<ClipRef> : PlainCodec<ClipRef>, ReferenceCodec<ClipRef> {
  static void load(const nlohmann::json& j, ClipRef& v, LoadContext& c);
  static void dump(const ClipRef& v, nlohmann::json& out, DumpContext& c);
};

}  // namespace iw
