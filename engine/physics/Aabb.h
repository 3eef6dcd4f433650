#pragma once
// An axis-aligned box in world space: the broadphase's unit of work.
#include <limits>

#include "engine/core/Math.h"

namespace iw {

struct Aabb {
  Vector3 min{0.0f};
  Vector3 max{0.0f};

  // Touching boxes overlap, so shapes that only touch still reach the exact test.
  bool overlaps(const Aabb& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
           min.z <= other.max.z && other.min.z <= max.z;
  }
  bool contains(const Aabb& inner) const {
    return min.x <= inner.min.x && min.y <= inner.min.y && min.z <= inner.min.z && inner.max.x <= max.x &&
           inner.max.y <= max.y && inner.max.z <= max.z;
  }
  Aabb merged(const Aabb& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Aabb grown(float margin) const { return grown(Vector3(margin)); }
  Aabb grown(Vector3 margin) const { return {min - margin, max + margin}; }
  // Half the surface area: the cost the tree minimises when it picks where a leaf goes.
  float halfArea() const {
    Vector3 d = max - min;
    return d.x * d.y + d.y * d.z + d.z * d.x;
  }
  // Where the ray origin + t * direction enters the box for some t in [0, maxDistance] (0 when it
  // starts inside), or NaN when it misses, so that no comparison with a distance holds. `inverse`
  // holds 1 / direction per axis, a huge finite value standing in for an axis the ray does not move
  // along (so an origin on the slab's plane gives 0, not 0 * infinity).
  [[gnu::always_inline]] float rayEntry(Vector3 origin, Vector3 inverse, float maxDistance) const {
    Vector3 t1 = (min - origin) * inverse;
    Vector3 t2 = (max - origin) * inverse;
    Vector3 near = glm::min(t1, t2);
    Vector3 far = glm::max(t1, t2);
    float enter = glm::max(glm::max(near.x, near.y), glm::max(near.z, 0.0f));
    float leave = glm::min(glm::min(far.x, far.y), glm::min(far.z, maxDistance));
    return enter <= leave ? enter : std::numeric_limits<float>::quiet_NaN();
  }
};

}  // namespace iw
