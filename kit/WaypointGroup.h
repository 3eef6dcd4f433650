#pragma once
// A patrol route: the positions of the group's children, in sibling order, walked in a loop.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace iw::kit {

class WaypointGroup : public Behaviour {
 public:
  std::vector<Vector3> waypoints() const;
};

}  // namespace iw::kit
