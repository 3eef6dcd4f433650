#pragma once
// What a surface is made of, as a number the impact effects look up (ImpactEffects.h). Surfaces
// without one get the default effect.
#include "engine/core/Component.h"
#include "engine/scene/FieldCodecs.h"

namespace iw::kit {

class SurfaceMaterial : public Component {
 public:
  int TypeOfMaterial = 0;

  static void reflect(FieldList<SurfaceMaterial>& f) { f.field("TypeOfMaterial", &SurfaceMaterial::TypeOfMaterial); }
};

}  // namespace iw::kit
