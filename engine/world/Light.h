#pragma once
// A light as the game adjusts it: its shadow kind and intensity. Headless, nothing is lit.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace iw {

enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light : public Behaviour {
 public:
  LightShadows shadows = LightShadows::Soft;
  float intensity = 1.0f;
  Color color;

  static void reflect(FieldList<Light>& f) {
    f.field("shadows", &Light::shadows).field("intensity", &Light::intensity).field("color", &Light::color);
  }
};

}  // namespace iw
