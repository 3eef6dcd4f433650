#pragma once
// A collider's shape placed in the world, and the exact geometry on it: bounds, ray entry and
// overlap with a contact. Spheres and capsules are a core (a point or a segment) grown by a radius;
// boxes are oriented boxes with no radius.
#include <cstdint>
#include <optional>

#include "engine/Math.h"
#include "engine/physics/Aabb.h"

namespace iw {

struct ShapeRayHit {
  float distance = 0.0f;
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
};

struct ShapeContact {
  Vector3 point{0.0f};   // a point of the overlap region
  Vector3 normal{0.0f};  // unit, from the other shape towards this one
};

class Shape {
 public:
  enum class Kind : std::uint8_t { Sphere, Capsule, Box };

  static Shape sphere(Vector3 center, float radius);
  // A segment of 2 * halfLength along the unit `axis` through `center`, grown by `radius`.
  static Shape capsule(Vector3 center, Vector3 axis, float halfLength, float radius);
  static Shape box(Vector3 center, Quaternion rotation, Vector3 halfExtents);

  Vector3 center() const { return center_; }
  Aabb bounds() const;

  // Where the ray origin + t * direction (direction of unit length) first enters the shape with
  // t <= maxDistance. A ray that starts inside the shape reports nothing.
  std::optional<ShapeRayHit> raycast(Vector3 origin, Vector3 direction, float maxDistance) const;

  // Whether the shapes overlap (touching counts), and where. The point is exact for a sphere or
  // capsule against anything; for two boxes it is the midpoint between each centre's closest point
  // on the other box, a point of the contact region only approximately.
  std::optional<ShapeContact> contact(const Shape& other) const;

 private:
  Shape() = default;
  Vector3 segmentStart() const { return center_ - axis_ * halfLength_; }
  Vector3 segmentEnd() const { return center_ + axis_ * halfLength_; }
  Vector3 closestPointOnBox(Vector3 point) const;
  std::optional<ShapeRayHit> raycastBox(Vector3 origin, Vector3 direction, float maxDistance) const;
  std::optional<ShapeRayHit> raycastCapsule(Vector3 origin, Vector3 direction, float maxDistance) const;
  // Both cores are segments (sphere or capsule).
  std::optional<ShapeContact> roundContact(const Shape& other) const;
  // This is round and `box` is a box; the normal points from the box towards this.
  std::optional<ShapeContact> roundBoxContact(const Shape& box) const;
  std::optional<ShapeContact> boxContact(const Shape& other) const;

  Kind kind_ = Kind::Sphere;
  Vector3 center_{0.0f};
  float radius_ = 0.0f;             // sphere and capsule
  Vector3 axis_{0.0f, 1.0f, 0.0f};  // capsule: unit direction of the core segment
  float halfLength_ = 0.0f;         // capsule: half the core segment (0 for a sphere)
  glm::mat3 basis_{1.0f};           // box: its local axes as columns
  Vector3 half_{0.0f};              // box: half extents
};

}  // namespace iw
