#pragma once
// The mark an object of the kit's object pool carries: the registration it was made for (from 1).
// Objects that never came from a pool have none (their index counts as 0).
#include "engine/core/Component.h"
#include "engine/scene/FieldCodecs.h"

namespace iw::kit {

class PooledObject : public Component {
 public:
  int poolIndex = 0;

  static void reflect(FieldList<PooledObject>& f) { f.field("poolIndex", &PooledObject::poolIndex); }
};

}  // namespace iw::kit
