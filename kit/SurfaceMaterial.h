#pragma once
// What a surface is made of, as a number the impact effects look up (ImpactEffects.h). Surfaces
// without one get the default effect.
#include "engine/Component.h"
#include "engine/FieldCodecs.h"

namespace iw::kit {

class SurfaceMaterial : public Component {
 public:
  int TypeOfMaterial = 0;

  static void reflect(FieldList<SurfaceMaterial>& f) { f.field("TypeOfMaterial", &SurfaceMaterial::TypeOfMaterial); }
};

}  // namespace iw::kit
