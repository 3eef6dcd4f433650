#pragma once
// A patrol route: the positions of the group's children, in sibling order, walked in a loop.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace iw::kit {

class WaypointGroup : public Behaviour {
 public:
  std::size_t count() const { return transform().childCount(); }
  Vector3 waypoint(std::size_t index) const { return transform().child(index).position(); }
};

}  // namespace iw::kit
