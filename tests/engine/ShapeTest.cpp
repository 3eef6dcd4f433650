/*
 * Checks ray casts and contacts of spheres, capsules and boxes against answers worked out by hand,
 * then box contacts against a second, separately written method. The first two tests walk tables
 * of cases, each named in the trace so that a failure tells which row broke. The last one draws
 * random turned boxes, asks edgesMeet both ways round whether they overlap, and compares the
 * answer with Shape::contact. Boxes are given by half extents and capsules by half their middle
 * segment, so a capsule's radius comes on top of that length.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>

#include "engine/core/Math.h"
#include "engine/physics/Shape.h"

namespace iw {
namespace {

constexpr float kSqrtHalf = 0.70710678f;

struct RayCase {
  const char* name;
  Shape shape;
  Vector3 origin, direction;
  float maxDistance;
  std::optional<float> distance;  // none: a miss
  // Compared only for a hit, so the rows that miss leave it empty.
  Vector3 normal;
};

TEST(ShapeTest, RaysEnterWhereTheExactSurfaceIs) {
  Shape sphere = Shape::sphere({0, 0, 5}, 1.0f);
  // Turned 45 degrees about y: its bounds start 1.41 m before its centre, its faces less.
  Shape turnedBox = Shape::box({0, 0, 10}, math::euler({0, 45, 0}), {1, 1, 1});
  Shape box = Shape::box({0, 0, 10}, Quaternion(1, 0, 0, 0), {1, 1, 1});
  Shape capsule = Shape::capsule({0, 0, 5}, {0, 1, 0}, 1.0f, 0.5f);  // y from -1.5 to 1.5
  const RayCase cases[] = {
      {"sphere ahead", sphere, {0, 0, 0}, {0, 0, 1}, 100, 4.0f, {0, 0, -1}},
      {"sphere just within reach", sphere, {0, 0, 0}, {0, 0, 1}, 4.0f, 4.0f, {0, 0, -1}},
      {"sphere out of reach", sphere, {0, 0, 0}, {0, 0, 1}, 3.99f, std::nullopt, {}},
      {"sphere behind", sphere, {0, 0, 10}, {0, 0, 1}, 100, std::nullopt, {}},
      {"from inside the sphere", sphere, {0, 0, 5.5f}, {0, 0, 1}, 100, std::nullopt, {}},
      {"turned box face",
       turnedBox,
       {0.5f, 0, 0},
       {0, 0, 1},
       100,
       10.0f - (1.0f / kSqrtHalf - 0.5f),
       {kSqrtHalf, 0, -kSqrtHalf}},
      {"beside the box", box, {1.01f, 0, 0}, {0, 0, 1}, 100, std::nullopt, {}},
      {"box along its side", box, {-5, 0, 9.5f}, {1, 0, 0}, 100, 4.0f, {-1, 0, 0}},
      {"from inside the box", box, {0, 0.5f, 10}, {0, 0, 1}, 100, std::nullopt, {}},
      {"box behind", box, {0, 0, 12}, {0, 0, 1}, 100, std::nullopt, {}},
      {"capsule side", capsule, {0, 0, 0}, {0, 0, 1}, 100, 4.5f, {0, 0, -1}},
      {"capsule cap", capsule, {0, 1.3f, 0}, {0, 0, 1}, 100, 4.6f, {0, 0.6f, -0.8f}},
      {"capsule along its axis", capsule, {0, -5, 5}, {0, 1, 0}, 100, 3.5f, {0, -1, 0}},
      {"over the capsule's top", capsule, {0, 1.51f, 0}, {0, 0, 1}, 100, std::nullopt, {}},
      {"from inside the capsule", capsule, {0, 1.2f, 5}, {0, 0, 1}, 100, std::nullopt, {}},
      {"capsule behind", capsule, {0, 0, 6}, {0, 0, 1}, 100, std::nullopt, {}},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<ShapeRayHit> hit = c.shape.raycast(c.origin, c.direction, c.maxDistance);
    // Must stop the test on a mismatch, as the lines below read both optionals after checking only
    // one.
    ASSERT_EQ(hit.has_value(), c.distance.has_value());
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, *c.distance, 1e-4f);
    // Holds because the directions in the table have length 1, which makes the distance a plain
    // multiple of the direction.
    EXPECT_NEAR(glm::distance(hit->point, c.origin + c.direction * *c.distance), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0.0f, 1e-4f);
  }
}

struct OverlapCase {
  const char* name;
  Shape a, b;
  bool overlap;
};

TEST(ShapeTest, OverlapIsExactWhereBoundsWouldSayYes) {
  Shape cube = Shape::box({0, 0, 0}, Quaternion(1, 0, 0, 0), {1, 1, 1});
  Quaternion diagonal = math::euler({0, 45, 0});
  // Reaches 1 + radius above and below its centre, so two of radius 0.5 meet up to 3.0 apart: 2.9
  // overlaps, 3.1 does not.
  auto upright = [](Vector3 at, float radius) { return Shape::capsule(at, {0, 1, 0}, 1.0f, radius); };
  // The cube's top is at y = 1, so at y = 1.3 the gap is 0.3: radius 0.35 closes it and 0.25 does
  // not.
  auto lying = [](float y, float radius) { return Shape::capsule({0, y, 0}, {1, 0, 0}, 3.0f, radius); };
  const OverlapCase cases[] = {
      {"spheres touching", Shape::sphere({0, 0, 0}, 1), Shape::sphere({2, 0, 0}, 1), true},
      {"spheres apart", Shape::sphere({0, 0, 0}, 1), Shape::sphere({2.01f, 0, 0}, 1), false},
      {"capsule ends", upright({0, 0, 0}, 0.5f), upright({0, 2.9f, 0}, 0.5f), true},
      {"capsule ends apart", upright({0, 0, 0}, 0.5f), upright({0, 3.1f, 0}, 0.5f), false},
      // 0.424 m from the cube's vertical edge: bounds overlap, the shapes only with a wider radius.
      {"capsule by an edge", upright({1.3f, 0, 1.3f}, 0.4f), cube, false},
      {"wider capsule by an edge", upright({1.3f, 0, 1.3f}, 0.45f), cube, true},
      {"capsule over a face", lying(1.3f, 0.35f), cube, true},
      {"capsule over a face, thinner", lying(1.3f, 0.25f), cube, false},
      {"capsule through the box", lying(0.2f, 0.1f), cube, true},
      {"sphere by a corner", Shape::sphere({1.5f, 1.5f, 1.5f}, 0.85f), cube, false},
      {"sphere at a corner", Shape::sphere({1.5f, 1.5f, 1.5f}, 0.87f), cube, true},
      // Both turned 45 degrees, 2.12 m apart along their faces' normal: the bounds overlap.
      {"turned boxes apart", Shape::box({0, 0, 0}, diagonal, {1, 1, 1}),
       Shape::box({1.5f, 0, 1.5f}, diagonal, {1, 1, 1}), false},
      {"turned boxes", Shape::box({0, 0, 0}, diagonal, {1, 1, 1}), Shape::box({1.4f, 0, 1.4f}, diagonal, {1, 1, 1}),
       true},
      {"box inside a box", Shape::box({0.2f, 0, 0}, diagonal, {0.1f, 0.1f, 0.1f}), cube, true},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Asked both ways round, since the answer may not depend on which shape does the asking.
    std::optional<ShapeContact> ab = c.a.contact(c.b), ba = c.b.contact(c.a);
    EXPECT_EQ(ab.has_value(), c.overlap);
    ASSERT_EQ(ba.has_value(), c.overlap);
    if (!ab) continue;
    EXPECT_NEAR(glm::length(ab->normal), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(ab->normal, -ba->normal), 0.0f, 1e-4f);  // each points at its own side
    // The normal points from the other shape towards the one asked, the way that shape would move
    // to get free.
    EXPECT_GE(glm::dot(ab->normal, c.a.center() - c.b.center()), 0.0f);
  }
}

// An independent test of box overlap: two boxes meet exactly when an edge of one meets the other
// (a vertex inside counts), checked with the plain slab test on each of the 24 edges.
bool edgeMeetsBox(Vector3 p, Vector3 q, Vector3 center, const glm::mat3& basis, Vector3 half) {
  // The transpose of a rotation is its inverse, so this moves the edge into the box's own axes.
  // The direction keeps the edge's full length, which makes 0 to 1 the range of the edge itself.
  Vector3 o = glm::transpose(basis) * (p - center), d = glm::transpose(basis) * (q - p);
  float lo = 0.0f, hi = 1.0f;
  for (int i = 0; i < 3; ++i) {
    // An edge parallel to this pair of faces never crosses them, and dividing by its direction
    // would give useless numbers. It is either between them all along or outside for good.
    if (std::abs(d[i]) < 1e-9f) {
      if (std::abs(o[i]) > half[i]) return false;
      continue;
    }
    float t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
    // A negative direction swaps the two crossings, hence min and max. With half = 1, o = -3 and d
    // = 4 the edge is between the faces from 0.5 to 1.
    lo = std::max(lo, std::min(t1, t2));
    hi = std::min(hi, std::max(t1, t2));
  }
  return lo <= hi;
}

struct Box {
  Vector3 center;
  Quaternion rotation;
  Vector3 half;
  // Bits 0, 1 and 2 of the index choose the sign along x, y and z: corner 5 is +x, -y, +z.
  // edgesMeet relies on this, as corners that differ in one bit share an edge.
  std::array<Vector3, 8> corners() const {
    std::array<Vector3, 8> out;
    for (int i = 0; i < 8; ++i) {
      Vector3 sign{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f};
      out[i] = center + math::rotate(rotation, sign * half);
    }
    return out;
  }
};

// Tests the 12 edges of a only, so callers need both orders: if a encloses b, no edge of a comes
// near b, but those of b lie inside a.
bool edgesMeet(const Box& a, const Box& b) {
  auto corners = a.corners();
  glm::mat3 basis = glm::mat3_cast(b.rotation);
  for (int i = 0; i < 8; ++i) {
    for (int bit : {1, 2, 4}) {
      // Taking an edge only from the end whose bit is clear visits it once instead of twice.
      if ((i & bit) == 0 && edgeMeetsBox(corners[i], corners[i | bit], b.center, basis, b.half)) return true;
    }
  }
  return false;
}

TEST(ShapeTest, TurnedBoxesOverlapExactlyWhenTheirEdgesMeet) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f), size(0.2f, 1.5f);
  auto randomBox = [&] {
    Quaternion q = glm::normalize(Quaternion(unit(random), unit(random), unit(random), unit(random)));
    return Box{Vector3(unit(random), unit(random), unit(random)) * 2.5f, q, {size(random), size(random), size(random)}};
  };
  int overlapping = 0, compared = 0;
  for (int n = 0; n < 3000; ++n) {
    Box a = randomBox(), b = randomBox();
    bool expected = edgesMeet(a, b) || edgesMeet(b, a);
    // Cases within rounding of touching could go either way; a slightly smaller and a slightly larger
    // copy of b must agree with the oracle for the case to count.
    Box smaller = b, larger = b;
    smaller.half *= 0.999f;
    larger.half *= 1.001f;
    if ((edgesMeet(a, smaller) || edgesMeet(smaller, a)) != (edgesMeet(a, larger) || edgesMeet(larger, a))) continue;
    ++compared;
    overlapping += expected;
    bool got = Shape::box(a.center, a.rotation, a.half).contact(Shape::box(b.center, b.rotation, b.half)).has_value();
    ASSERT_EQ(got, expected) << "case " << n;
  }
  // Also fails if no case was compared at all, since 0 is not greater than 0.
  EXPECT_GT(overlapping, compared / 5);  // both answers are well represented
  EXPECT_LT(overlapping, compared * 4 / 5);
}

}  // namespace
}  // namespace iw
