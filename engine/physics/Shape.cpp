#include "engine/physics/Shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace iw {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct SegmentPoints {
  Vector3 onFirst, onSecond;
};

// The closest points of the segments [p1, q1] and [p2, q2]; either may be a single point.
SegmentPoints closestOnSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  constexpr float kDegenerate = 1e-12f;
  Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0.0f, t = 0.0f;
  if (a <= kDegenerate && e <= kDegenerate) return {p1, p2};
  if (a <= kDegenerate) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = glm::dot(d1, r);
    if (e <= kDegenerate) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      // Minimise over s with t following, then clamp t and solve s again on the clamped end.
      float b = glm::dot(d1, d2);
      float denominator = a * e - b * b;
      s = denominator > 0.0f ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return {p1 + d1 * s, p2 + d2 * t};
}

float distanceSquaredToSegment(Vector3 point, Vector3 a, Vector3 b) {
  Vector3 ab = b - a;
  float length2 = glm::dot(ab, ab);
  float t = length2 > 0.0f ? std::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  Vector3 off = point - (a + ab * t);
  return glm::dot(off, off);
}

// The first t at which origin + t * unit direction meets the circle or sphere of `radius` about the
// origin's offset `m` from its centre, for an origin outside it. The discriminant is taken as r^2
// less the squared distance of the line from the centre, not as b^2 - c, which would cancel away
// most digits for a far, small target.
std::optional<float> rayRound(Vector3 m, Vector3 direction, float radius) {
  float b = glm::dot(m, direction);
  if (b > 0.0f) return std::nullopt;  // moving away
  Vector3 miss = m - direction * b;
  float discriminant = radius * radius - glm::dot(miss, miss);
  if (discriminant < 0.0f) return std::nullopt;
  return std::max(0.0f, -b - std::sqrt(discriminant));
}

// The t in [0, 1] at which p0 + t * d comes closest to the box [-half, half], all in the box's frame.
// The squared distance is convex and piecewise quadratic in t, with a new piece wherever the segment
// crosses a face plane; each piece is minimised in closed form and the least kept.
float closestSegmentParameterToBox(Vector3 p0, Vector3 d, Vector3 half) {
  std::array<float, 8> cuts{};
  std::size_t count = 0;
  cuts[count++] = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0f) continue;
    for (float bound : {-half[i], half[i]}) {
      float t = (bound - p0[i]) / d[i];
      if (t > 0.0f && t < 1.0f) cuts[count++] = t;
    }
  }
  cuts[count++] = 1.0f;
  std::sort(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(count));

  float bestT = 0.0f, bestDistance = kInfinity;
  for (std::size_t k = 0; k + 1 < count; ++k) {
    float lo = cuts[k], hi = cuts[k + 1];
    float mid = 0.5f * (lo + hi);
    // On this piece each axis is either inside its slab (adds nothing) or beyond one face.
    float numerator = 0.0f, denominator = 0.0f;
    for (int i = 0; i < 3; ++i) {
      float x = p0[i] + mid * d[i];
      if (x > half[i] || x < -half[i]) {
        float face = x > half[i] ? half[i] : -half[i];
        numerator += d[i] * (p0[i] - face);
        denominator += d[i] * d[i];
      }
    }
    float t = denominator > 0.0f ? std::clamp(-numerator / denominator, lo, hi) : lo;
    Vector3 q = p0 + d * t;
    Vector3 off = q - glm::clamp(q, -half, half);
    float distance = glm::dot(off, off);
    if (distance < bestDistance) {
      bestDistance = distance;
      bestT = t;
    }
  }
  return bestT;
}

}  // namespace

Shape Shape::sphere(Vector3 center, float radius) {
  Shape s;
  s.kind_ = Kind::Sphere;
  s.center_ = center;
  s.radius_ = radius;
  return s;
}

Shape Shape::capsule(Vector3 center, Vector3 axis, float halfLength, float radius) {
  Shape s;
  s.kind_ = Kind::Capsule;
  s.center_ = center;
  s.axis_ = axis;
  s.halfLength_ = halfLength;
  s.radius_ = radius;
  return s;
}

Shape Shape::box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
  Shape s;
  s.kind_ = Kind::Box;
  s.center_ = center;
  s.basis_ = glm::mat3_cast(rotation);
  s.half_ = halfExtents;
  return s;
}

Aabb Shape::bounds() const {
  if (kind_ == Kind::Box) {
    Vector3 extent{0.0f};
    // fabs, not a comparison, on each term: the same values without a branch for each.
    for (int axis = 0; axis < 3; ++axis) {
      const Vector3& column = basis_[axis];
      extent += Vector3{std::fabs(column.x), std::fabs(column.y), std::fabs(column.z)} * half_[axis];
    }
    return {center_ - extent, center_ + extent};
  }
  Vector3 a = segmentStart(), b = segmentEnd();
  return {glm::min(a, b) - Vector3(radius_), glm::max(a, b) + Vector3(radius_)};
}

std::array<Vector3, 8> Shape::corners() const {
  std::array<Vector3, 8> out;
  Aabb box = bounds();
  for (int i = 0; i < 8; ++i) {
    Vector3 sign{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
    if (kind_ == Kind::Box) {
      out[i] = center_ + basis_ * (sign * half_);
    } else {
      out[i] = 0.5f * (box.min + box.max) + sign * 0.5f * (box.max - box.min);
    }
  }
  return out;
}

Vector3 Shape::closestPointOnBox(Vector3 point) const {
  Vector3 local = glm::transpose(basis_) * (point - center_);
  return center_ + basis_ * glm::clamp(local, -half_, half_);
}

// --- Rays ----------------------------------------------------------------------------------------

std::optional<ShapeRayHit> Shape::raycast(Vector3 origin, Vector3 direction, float maxDistance) const {
  if (kind_ == Kind::Box) return raycastBox(origin, direction, maxDistance);
  if (kind_ == Kind::Capsule) return raycastCapsule(origin, direction, maxDistance);
  Vector3 m = origin - center_;
  if (glm::dot(m, m) < radius_ * radius_) return std::nullopt;
  std::optional<float> t = rayRound(m, direction, radius_);
  if (!t || *t > maxDistance) return std::nullopt;
  Vector3 point = origin + direction * *t;
  return ShapeRayHit{*t, point, glm::normalize(point - center_)};
}

std::optional<ShapeRayHit> Shape::raycastBox(Vector3 origin, Vector3 direction, float maxDistance) const {
  glm::mat3 toLocal = glm::transpose(basis_);
  Vector3 o = toLocal * (origin - center_);
  Vector3 d = toLocal * direction;
  if (glm::all(glm::lessThan(glm::abs(o), half_))) return std::nullopt;
  float enter = -kInfinity, leave = maxDistance;
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-12f) {
      if (std::abs(o[i]) > half_[i]) return std::nullopt;  // parallel to this slab and outside it
      continue;
    }
    float t1 = (-half_[i] - o[i]) / d[i];
    float t2 = (half_[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      enterAxis = i;
    }
    leave = std::min(leave, t2);
    if (enter > leave) return std::nullopt;
  }
  if (enterAxis < 0 || leave < 0.0f) return std::nullopt;
  enter = std::max(enter, 0.0f);
  Vector3 normal = basis_[enterAxis] * (d[enterAxis] > 0.0f ? -1.0f : 1.0f);
  return ShapeRayHit{enter, origin + direction * enter, normal};
}

std::optional<ShapeRayHit> Shape::raycastCapsule(Vector3 origin, Vector3 direction, float maxDistance) const {
  Vector3 a = segmentStart(), b = segmentEnd();
  if (distanceSquaredToSegment(origin, a, b) < radius_ * radius_) return std::nullopt;
  // The capsule is the union of its side cylinder and two end spheres; the ray enters the union
  // where it first enters one of them.
  float best = kInfinity;
  Vector3 normal{0.0f};
  Vector3 m = origin - a;
  Vector3 mAcross = m - axis_ * glm::dot(m, axis_);
  Vector3 dAcross = direction - axis_ * glm::dot(direction, axis_);
  float speedAcross = glm::length(dAcross);
  if (speedAcross > 1e-6f) {
    // The side is a circle in the plane across the axis, crossed at speedAcross per unit of t. An
    // origin outside the capsule but within the side's infinite cylinder (beyond an end) gets no
    // entry here: the ray can only leave that cylinder.
    std::optional<float> across = rayRound(mAcross, dAcross / speedAcross, radius_);
    if (across && glm::dot(mAcross, mAcross) >= radius_ * radius_) {
      float t = *across / speedAcross;
      float along = glm::dot(m + direction * t, axis_);
      if (along >= 0.0f && along <= 2.0f * halfLength_) {
        best = t;
        normal = mAcross + dAcross * t;
      }
    }
  }
  for (Vector3 end : {a, b}) {
    std::optional<float> t = rayRound(origin - end, direction, radius_);
    if (t && *t < best) {
      best = *t;
      normal = origin + direction * *t - end;
    }
  }
  if (best > maxDistance) return std::nullopt;
  return ShapeRayHit{best, origin + direction * best, glm::normalize(normal)};
}

// --- Overlaps ------------------------------------------------------------------------------------

std::optional<ShapeContact> Shape::contact(const Shape& other) const {
  bool box = kind_ == Kind::Box, otherBox = other.kind_ == Kind::Box;
  if (box && otherBox) return boxContact(other);
  if (!box) return roundContact(other);
  std::optional<ShapeContact> flipped = other.roundContact(*this);
  if (flipped) flipped->normal = -flipped->normal;
  return flipped;
}

Shape::Nearest Shape::nearestRound(const Shape& other) const {
  auto [mine, theirs] = closestOnSegments(segmentStart(), segmentEnd(), other.segmentStart(), other.segmentEnd());
  Vector3 delta = mine - theirs;
  float distance = glm::length(delta);
  Vector3 normal;
  if (distance > 1e-6f) {
    normal = delta / distance;
  } else {
    // The cores cross: part along the line between the centres, or upwards when they coincide.
    Vector3 apart = center_ - other.center_;
    float length = glm::length(apart);
    normal = length > 1e-6f ? apart / length : math::kUp;
  }
  return {mine, theirs + normal * other.radius_, normal, distance - radius_ - other.radius_};
}

Shape::Nearest Shape::nearestBox(const Shape& box) const {
  glm::mat3 toLocal = glm::transpose(box.basis_);
  Vector3 start = segmentStart();
  Vector3 span = segmentEnd() - start;
  Vector3 p0 = toLocal * (start - box.center_);
  Vector3 d = toLocal * span;
  float t = closestSegmentParameterToBox(p0, d, box.half_);
  Vector3 local = p0 + d * t;
  Vector3 onBox = glm::clamp(local, -box.half_, box.half_);
  Vector3 off = local - onBox;
  float distance2 = glm::dot(off, off);
  Vector3 localNormal{0.0f};
  float gap;
  if (distance2 > 1e-12f) {
    float distance = std::sqrt(distance2);
    localNormal = off / distance;
    gap = distance - radius_;
  } else {
    // The core reaches inside the box: part through the nearest face.
    int face = 0;
    float room = kInfinity;
    for (int i = 0; i < 3; ++i) {
      float toFace = box.half_[i] - std::abs(local[i]);
      if (toFace < room) {
        room = toFace;
        face = i;
      }
    }
    localNormal[face] = local[face] >= 0.0f ? 1.0f : -1.0f;
    gap = -room - radius_;
  }
  return {start + span * t, box.center_ + box.basis_ * onBox, box.basis_ * localNormal, gap};
}

Shape::Nearest Shape::nearest(const Shape& other) const {
  return other.kind_ == Kind::Box ? nearestBox(other) : nearestRound(other);
}

std::optional<ShapeContact> Shape::roundContact(const Shape& other) const {
  Nearest n = nearest(other);
  if (n.gap > 0.0f) return std::nullopt;
  return ShapeContact{0.5f * ((n.onCore - n.normal * radius_) + n.onOther), n.normal};
}

ShapeSeparation Shape::separation(const Shape& other) const {
  Nearest n = nearest(other);
  return {n.gap, n.normal, n.onOther};
}

Shape Shape::moved(Vector3 offset) const {
  Shape s = *this;
  s.center_ += offset;
  return s;
}

// The gap between two convex shapes, one moving along a line, is a convex function of the distance
// moved. So a Newton step from where the shape is, along the gap's slope, never passes the first
// touch: the search closes in on it from before, and a gap that stops shrinking never closes.
std::optional<ShapeRayHit> Shape::sweep(Vector3 direction, float maxDistance, const Shape& other) const {
  constexpr int kSteps = 24;
  float travelled = 0.0f;
  for (int i = 0; i < kSteps; ++i) {
    Nearest n = moved(direction * travelled).nearest(other);
    float approach = -glm::dot(direction, n.normal);
    if (n.gap <= kTouching) {
      if (i == 0 && (n.gap < -kTouching || approach <= 0.0f)) return std::nullopt;
      return ShapeRayHit{travelled, n.onOther, n.normal};
    }
    if (approach <= 1e-6f) return std::nullopt;
    travelled += n.gap / approach;
    if (travelled > maxDistance) return std::nullopt;
  }
  return std::nullopt;  // still closing in: a grazing pass that never quite touches
}

std::optional<ShapeContact> Shape::boxContact(const Shape& other) const {
  // Separating axes: the three face normals of each box and the nine cross products of their edges.
  // Terms are measured in this box's frame; a small slack on |R| keeps near-parallel edges (whose
  // cross products vanish) from reporting a separation that is only rounding.
  const glm::mat3& a = basis_;
  const glm::mat3& b = other.basis_;
  float r[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(a[i], b[j]);
      absR[i][j] = std::abs(r[i][j]) + 1e-6f;
    }
  }
  Vector3 between = other.center_ - center_;
  Vector3 t{glm::dot(between, a[0]), glm::dot(between, a[1]), glm::dot(between, a[2])};

  float least = kInfinity;
  Vector3 axis{0.0f};
  auto keep = [&](float overlap, Vector3 candidate) {
    if (overlap < least) {
      least = overlap;
      axis = candidate;
    }
    return overlap >= 0.0f;
  };
  for (int i = 0; i < 3; ++i) {
    float rb = other.half_[0] * absR[i][0] + other.half_[1] * absR[i][1] + other.half_[2] * absR[i][2];
    if (!keep(half_[i] + rb - std::abs(t[i]), a[i])) return std::nullopt;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = half_[0] * absR[0][j] + half_[1] * absR[1][j] + half_[2] * absR[2][j];
    float distance = std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]);
    if (!keep(ra + other.half_[j] - distance, b[j])) return std::nullopt;
  }
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      Vector3 edgeAxis = glm::cross(a[i], b[j]);
      float length = glm::length(edgeAxis);
      if (length < 1e-5f) continue;  // parallel edges: the face axes already decide
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = half_[i1] * absR[i2][j] + half_[i2] * absR[i1][j];
      float rb = other.half_[j1] * absR[i][j2] + other.half_[j2] * absR[i][j1];
      float distance = std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
      if (!keep((ra + rb - distance) / length, edgeAxis / length)) return std::nullopt;
    }
  }
  if (glm::dot(axis, center_ - other.center_) < 0.0f) axis = -axis;
  Vector3 point = 0.5f * (other.closestPointOnBox(center_) + closestPointOnBox(other.center_));
  return ShapeContact{point, axis};
}

}  // namespace iw
