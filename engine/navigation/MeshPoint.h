#pragma once
// Marks a place characters start from (a spawn point): it must stand on the navigation mesh. A scene
// in which an active one stands off the mesh is a load error naming the scene and the object; the
// check runs once the scene's level geometry has joined the physics world, which the mesh is made of.
#include "engine/core/Component.h"
#include "engine/scene/FieldCodecs.h"

namespace iw {

class MeshPoint : public Component {
 public:
  float tolerance = 0.5f;  // how far across the point may stand from the mesh

  static void reflect(FieldList<MeshPoint>& f) { f.field("tolerance", &MeshPoint::tolerance); }
};

}  // namespace iw
