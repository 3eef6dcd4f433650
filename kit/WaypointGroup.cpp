/*
 * Copies the children's positions at the moment of the call, so later moves don't show.
 */
#include "kit/WaypointGroup.h"

#include "engine/GameObject.h"

namespace iw::kit {

std::vector<Vector3> WaypointGroup::waypoints() const {
  std::vector<Vector3> points;
  for (const Transform* child : transform().children()) points.push_back(child->position());
  return points;
}

}  // namespace iw::kit
