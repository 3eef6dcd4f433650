#pragma once
// A collider's shape placed in the world, and the exact geometry on it: bounds, ray entry and
// overlap with a contact. Spheres and capsules are a core (a point or a segment) grown by a radius;
// boxes are oriented boxes with no radius.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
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

// How far a round shape is from another: the gap between their surfaces (negative by the depth
// of an overlap), the unit normal from the other shape towards this one and the nearest point on the
// other's surface.
struct ShapeSeparation {
  float distance = 0.0f;
  Vector3 normal{0.0f};
  Vector3 point{0.0f};
};

class Shape {
 public:
  enum class Kind : std::uint8_t { Sphere, Capsule, Box };
  // Gaps within this of zero count as touching in sweeps (metres).
  static constexpr float kTouching = 1e-4f;

  static Shape sphere(Vector3 center, float radius);
  // A segment of 2 * halfLength along the unit `axis` through `center`, grown by `radius`.
  static Shape capsule(Vector3 center, Vector3 axis, float halfLength, float radius);
  static Shape box(Vector3 center, Quaternion rotation, Vector3 halfExtents);

  Vector3 center() const { return center_; }
  bool operator==(const Shape& other) const = default;
  Aabb bounds() const;

  // Where the ray origin + t * direction (direction of unit length) first enters the shape with
  // t <= maxDistance. A ray that starts inside the shape reports nothing.
  std::optional<ShapeRayHit> raycast(Vector3 origin, Vector3 direction, float maxDistance) const;

  // Whether the shapes overlap (touching counts), and where. The point is exact for a sphere or
  // capsule against anything; for two boxes it is the midpoint between each centre's closest point
  // on the other box, a point of the contact region only approximately.
  std::optional<ShapeContact> contact(const Shape& other) const;

  bool round() const { return kind_ != Kind::Box; }
  // The corners of a box, or of a round shape's bounds: bit 0 of the index picks the +x side, bit
  // 1 the +y side, bit 2 the +z side (of the box's own axes).
  std::array<Vector3, 8> corners() const;
  float radius() const { return radius_; }
  // The shape moved by `offset`.
  Shape moved(Vector3 offset) const;
  // This round shape (sphere or capsule) against any other.
  ShapeSeparation separation(const Shape& other) const;
  // Where this round shape, moved along the unit `direction`, first touches `other` within
  // maxDistance: the distance travelled, the contact point on the other's surface and its normal. A
  // shape that starts overlapping `other`, or touches it and moves away or along it, reports nothing.
  std::optional<ShapeRayHit> sweep(Vector3 direction, float maxDistance, const Shape& other) const;

 private:
  Shape() = default;
  Vector3 segmentStart() const { return center_ - axis_ * halfLength_; }
  Vector3 segmentEnd() const { return center_ + axis_ * halfLength_; }
  Vector3 closestPointOnBox(Vector3 point) const;
  std::optional<ShapeRayHit> raycastBox(Vector3 origin, Vector3 direction, float maxDistance) const;
  std::optional<ShapeRayHit> raycastCapsule(Vector3 origin, Vector3 direction, float maxDistance) const;
  // This round shape against another: the nearest point of this core, the nearest point on the
  // other's surface, the unit normal from the other towards this, and the gap (negative inside).
  struct Nearest {
    Vector3 onCore, onOther, normal;
    float gap;
  };
  Nearest nearest(const Shape& other) const;
  Nearest nearestRound(const Shape& other) const;  // both cores are segments (sphere or capsule)
  Nearest nearestBox(const Shape& box) const;
  // This is round; the normal points from the other towards this.
  std::optional<ShapeContact> roundContact(const Shape& other) const;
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
