/*
 * Pins down the conventions of the math helpers: left-handed axes with y up, angles in degrees,
 * and defined results for zero vectors, empty ranges and factors outside 0 to 1. Most tests walk a
 * table of cases, and SCOPED_TRACE puts the failing case's input into the message. Vectors are
 * compared component by component, rotations by the angle between them. That second comparison
 * rests on angle(), which has tests of its own against plain numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Math.h"

namespace iw::math {
namespace {

constexpr float kTolerance = 1e-5f;

void expectNear(Vector3 actual, Vector3 expected, float tolerance = kTolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two quaternions stand for the same rotation when they turn every axis the same way.
void expectSameRotation(Quaternion actual, Quaternion expected, float toleranceDegrees = 1e-3f) {
  // Comparing components would reject q against -q although both turn vectors alike; their angle
  // is 0.
  EXPECT_LT(angle(actual, expected), toleranceDegrees);
}

// `degrees` holds pitch, yaw and roll in x, y and z; turning `input` by them must give `expected`.
struct EulerCase {
  Vector3 degrees;
  Vector3 input;
  Vector3 expected;
};

TEST(Euler, FollowsTheLeftHandedYUpConvention) {
  const std::vector<EulerCase> cases = {
      {{0, 90, 0}, kForward, kRight},  // yaw right
      {{90, 0, 0}, kForward, -kUp},    // positive pitch looks down
      {{-90, 0, 0}, kForward, kUp},
      {{0, 0, 90}, kRight, kUp},  // roll
      {{0, 180, 0}, kForward, -kForward},
      // Order: roll first, then pitch, then yaw.
      {{90, 90, 0}, kForward, -kUp},    // pitch down, then yaw leaves straight down alone
      {{90, 0, 90}, kRight, kForward},  // roll right to up, then pitch up to forward
      {{0, 90, 90}, kRight, kUp},       // roll right to up, then yaw leaves up alone
  };
  for (const EulerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "euler(" << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z << ")");
    expectNear(rotate(euler(c.degrees), c.input), c.expected);
  }
}

TEST(Euler, AnglesRoundTripOverAGridAwayFromThePoles) {
  // The pitch stops 5 degrees short of straight up and down, where yaw and roll can no longer be
  // told apart and would not come back as given.
  for (float x = -85; x <= 85; x += 17) {
    for (float y = -175; y <= 175; y += 35) {
      for (float z = -170; z <= 170; z += 34) {
        const Vector3 degrees{x, y, z};
        SCOPED_TRACE(testing::Message() << "angles " << x << ", " << y << ", " << z);
        const Vector3 back = eulerAngles(euler(degrees));
        for (int i = 0; i < 3; ++i) {
          EXPECT_GE(back[i], 0.0f);
          EXPECT_LT(back[i], 360.0f);
          // The angles come back in [0, 360), so -85 returns as 275; deltaAngle treats the two as
          // equal where a plain difference would be 360.
          EXPECT_NEAR(deltaAngle(back[i], degrees[i]), 0.0f, 1e-3f);
        }
      }
    }
  }
}

TEST(Euler, AnglesDescribeTheSameRotationForAnyPitch) {
  // Past ±90 the pitch folds back and yaw and roll each gain 180 degrees; the rotation is the same.
  for (float x : {-179.0f, -135.0f, -91.0f, 95.0f, 150.0f, 180.0f}) {
    for (float y : {-120.0f, 0.0f, 45.0f}) {
      const Quaternion q = euler({x, y, 30});
      const Vector3 back = eulerAngles(q);
      SCOPED_TRACE(testing::Message() << "pitch " << x << " yaw " << y);
      // The angles themselves may differ from the input: pitch 95, yaw 0, roll 30 is the same turn
      // as pitch 85, yaw 180, roll 210. Converting back and comparing rotations accepts either
      // form.
      expectSameRotation(euler(back), q);
      EXPECT_LT(back.x, 360.0f);
    }
  }
}

TEST(Euler, AnglesAtThePolesPutTheWholeTurnIntoYaw) {
  struct Case {
    Vector3 degrees;
    Vector3 reported;
  };
  const std::vector<Case> cases = {
      {{90, 40, 0}, {90, 40, 0}},
      {{90, 40, 30}, {90, 10, 0}},    // looking down, yaw and roll subtract
      {{-90, 40, 30}, {270, 70, 0}},  // looking up, they add
      {{-90, -100, 0}, {270, 260, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "angles " << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z);
    const Vector3 back = eulerAngles(euler(c.degrees));
    // At a pole many yaw and roll pairs give one rotation, so this line fixes which pair is
    // reported, with roll 0: yaw 40 and roll 30 become 40 - 30 = 10 looking down and 40 + 30 = 70
    // looking up. The next line checks that the rotation survived the change.
    expectNear(back, c.reported, 1e-3f);
    expectSameRotation(euler(back), euler(c.degrees));
  }
}

TEST(Rotation, AngleAxisNormalisesTheAxis) {
  // Used as it is, an axis of length 5 would make a quaternion that is not of unit length, and the
  // result would not be a plain quarter turn.
  expectNear(rotate(angleAxis(90, {0, 5, 0}), kForward), kRight);
  expectSameRotation(angleAxis(-30, {2, 0, 0}), euler({-30, 0, 0}));
}

struct LookCase {
  Vector3 forward;
  Vector3 up;
};

TEST(LookRotation, FacesForwardWithUpAsCloseAsPossible) {
  // No case here has `up` parallel to `forward`: the expected up below would then be a zero
  // vector, which cannot be normalised.
  const std::vector<LookCase> cases = {
      {kForward, kUp},   {kRight, kUp},      {{0, 0, -5}, kUp},      {{1, 1, 0}, kUp},
      {{3, -2, 1}, kUp}, {kForward, kRight}, {{1, 2, 3}, {0, 2, 1}},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "forward " << c.forward.x << ", " << c.forward.y << ", " << c.forward.z);
    const Quaternion q = lookRotation(c.forward, c.up);
    const Vector3 f = glm::normalize(c.forward);
    expectNear(forwardOf(q), f);
    // The closest up that is square to forward is `up` with its forward part taken out.
    expectNear(rotate(q, kUp), glm::normalize(c.up - glm::dot(c.up, f) * f));
  }
  expectSameRotation(lookRotation(kRight), euler({0, 90, 0}));
  // Equal parts down and forward make 45 degrees of positive pitch, as positive pitch looks down.
  expectSameRotation(lookRotation({0, -1, 1}), euler({45, 0, 0}));
}

TEST(LookRotation, DegenerateInputs) {
  expectSameRotation(lookRotation({0, 0, 0}), glm::identity<Quaternion>());
  // With `up` parallel to `forward` or zero, the roll is undetermined, so the checks cover just
  // the direction and the unit length. The length check also fails on NaN.
  for (const LookCase& c :
       std::vector<LookCase>{{kUp, kUp}, {{0, -2, 0}, kUp}, {-kForward, kForward}, {kRight, {0, 0, 0}}}) {
    SCOPED_TRACE(testing::Message() << "forward " << c.forward.x << ", " << c.forward.y << ", " << c.forward.z);
    const Quaternion q = lookRotation(c.forward, c.up);
    EXPECT_NEAR(glm::length(q), 1.0f, kTolerance);
    expectNear(forwardOf(q), glm::normalize(c.forward));
  }
}

TEST(Slerp, InterpolatesTheShortWayAndClampsT) {
  const Quaternion a = euler({0, 10, 0});
  const Quaternion b = euler({0, 100, 0});
  expectSameRotation(slerp(a, b, 0), a);
  expectSameRotation(slerp(a, b, 1), b);
  expectSameRotation(slerp(a, b, 0.5f), euler({0, 55, 0}));
  expectSameRotation(slerp(a, b, -1), a);
  expectSameRotation(slerp(a, b, 2), b);
  // -b is the same rotation as b; the blend must not go the long way round to reach it.
  expectSameRotation(slerp(a, -b, 0.5f), euler({0, 55, 0}));
  // The two yaws are 20 degrees apart across 180, so halfway is 180; averaging the numbers would
  // give 0.
  expectSameRotation(slerp(euler({0, 170, 0}), euler({0, -170, 0}), 0.5f), euler({0, 180, 0}));
  // Equal ends have no angle between them, where the usual slerp formula divides by sin(0); a NaN
  // would fail here.
  EXPECT_NEAR(glm::length(slerp(a, a, 0.3f)), 1.0f, kTolerance);
}

struct VectorAngleCase {
  Vector3 from;
  Vector3 to;
  float degrees;
};

TEST(Angle, BetweenVectorsInDegrees) {
  const std::vector<VectorAngleCase> cases = {
      {kForward, kRight, 90},
      {kForward, -kForward, 180},
      {{2, 0, 0}, {5, 0, 0}, 0},
      {{1, 1, 0}, {3, 0, 0}, 45},
      {{0, 0, 0}, kUp, 0},
      {kUp, {0, 0, 0}, 0},
      {{1, 0, 0}, {1, 1e-4f, 0}, glm::degrees(1e-4f)},
  };
  for (const VectorAngleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "to " << c.to.x << ", " << c.to.y << ", " << c.to.z);
    // The last case is about 0.0057 degrees. Its cosine rounds to 1 in float, so an arc cosine of
    // the dot product would return 0 and miss by more than the tolerance. The zero vectors must
    // give 0, not NaN.
    EXPECT_NEAR(angle(c.from, c.to), c.degrees, 1e-4f);
  }
}

TEST(Angle, BetweenRotationsInDegrees) {
  const Quaternion q = euler({10, 20, 30});
  EXPECT_NEAR(angle(glm::identity<Quaternion>(), euler({0, 90, 0})), 90, 1e-3f);
  EXPECT_NEAR(angle(q, -q), 0, 1e-3f);
  EXPECT_NEAR(angle(euler({0, 170, 0}), euler({0, -170, 0})), 20, 1e-3f);
  // The extra turn is the whole difference between the two rotations, so the angle is 35 whatever
  // q is, and the axis need not be of unit length.
  EXPECT_NEAR(angle(q, q * angleAxis(35, {1, 1, 1})), 35, 1e-3f);
}

TEST(Vectors, ForwardAndDistance) {
  expectNear(forwardOf(euler({0, -90, 0})), -kRight);
  EXPECT_FLOAT_EQ(distance({1, 2, 3}, {4, 6, 3}), 5);
}

// `maxDelta` is a distance along the line to the target, not a limit per axis: from the origin to
// (3, 4, 0) is 5 m, so 2.5 goes halfway, to (1.5, 2, 0).
struct MoveCase {
  Vector3 current;
  Vector3 target;
  float maxDelta;
  Vector3 expected;
};

TEST(MoveTowards, StepsWithoutOvershooting) {
  const std::vector<MoveCase> cases = {
      {{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}}, {{0, 0, 0}, {3, 4, 0}, 2.5f, {1.5f, 2, 0}},
      {{0, 0, 0}, {3, 4, 0}, 5, {3, 4, 0}},  {{0, 0, 0}, {3, 4, 0}, 100, {3, 4, 0}},
      {{1, 1, 1}, {1, 1, 1}, 1, {1, 1, 1}},  {{1, 1, 1}, {1, 1, 1}, 0, {1, 1, 1}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "max delta " << c.maxDelta);
    expectNear(moveTowards(c.current, c.target, c.maxDelta), c.expected);
  }
  struct ScalarCase {
    float current, target, maxDelta, expected;
  };
  for (const ScalarCase& c : {ScalarCase{0, 10, 3, 3}, ScalarCase{5, -5, 2, 3}, ScalarCase{5, -5, 20, -5},
                              ScalarCase{5, -5, 10, -5}, ScalarCase{2, 2, 1, 2}}) {
    SCOPED_TRACE(testing::Message() << "moveTowards(" << c.current << ", " << c.target << ", " << c.maxDelta << ")");
    EXPECT_FLOAT_EQ(moveTowards(c.current, c.target, c.maxDelta), c.expected);
  }
}

TEST(Scalars, LerpInverseLerpAndClamp) {
  struct Case {
    float t;
    float clamped;
    float lerped;  // lerp(10, 20, t)
  };
  for (const Case& c : {Case{-1, 0, 10}, Case{0, 0, 10}, Case{0.25f, 0.25f, 12.5f}, Case{1, 1, 20}, Case{3, 1, 20}}) {
    SCOPED_TRACE(testing::Message() << "t " << c.t);
    EXPECT_FLOAT_EQ(clamp01(c.t), c.clamped);
    // The factor is clamped first: t = 3 gives 20, not 40.
    EXPECT_FLOAT_EQ(lerp(10, 20, c.t), c.lerped);
  }
  EXPECT_FLOAT_EQ(inverseLerp(10, 20, 12.5f), 0.25f);
  // A falling range works too: (12.5 - 20) / (10 - 20) = 0.75.
  EXPECT_FLOAT_EQ(inverseLerp(20, 10, 12.5f), 0.75f);
  EXPECT_FLOAT_EQ(inverseLerp(10, 20, 30), 1);
  EXPECT_FLOAT_EQ(inverseLerp(10, 20, 0), 0);
  // An empty range would divide by zero; the result is defined as 0.
  EXPECT_FLOAT_EQ(inverseLerp(5, 5, 7), 0);
}

TEST(Scalars, RepeatWrapsIntoTheHalfOpenRange) {
  struct Case {
    float t, length, expected;
  };
  for (const Case& c : {Case{370, 360, 10}, Case{-10, 360, 350}, Case{360, 360, 0}, Case{-720, 360, 0},
                        Case{2.5f, 1, 0.5f}, Case{-1e-6f, 360, 0}, Case{0, 5, 0}}) {
    SCOPED_TRACE(testing::Message() << "repeat(" << c.t << ", " << c.length << ")");
    // For -1e-6, adding 360 rounds in float to 360 itself, which lies outside the half-open range,
    // so the case expects 0.
    const float r = repeat(c.t, c.length);
    EXPECT_NEAR(r, c.expected, 1e-4f);
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, c.length);
  }
}

TEST(Scalars, DeltaAngleTakesTheShortestWay) {
  struct Case {
    float current, target, expected;
  };
  for (const Case& c :
       {Case{10, 30, 20}, Case{30, 10, -20}, Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 180, 180},
        Case{0, -180, 180}, Case{0, 540, 180}, Case{720, 0, 0}, Case{-190, 170, 0}, Case{0, 181, -179}}) {
    SCOPED_TRACE(testing::Message() << "deltaAngle(" << c.current << ", " << c.target << ")");
    // Results lie in (-180, 180]: a half turn is reported as 180 even towards -180, and 181
    // becomes -179.
    EXPECT_NEAR(deltaAngle(c.current, c.target), c.expected, 1e-4f);
  }
}

}  // namespace
}  // namespace iw::math
