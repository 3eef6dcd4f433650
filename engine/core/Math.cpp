#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace iw::math {
namespace {
// Below this cosine of the pitch the yaw and roll axes coincide (to within about 1e-4 degrees of
// rotation) and the decomposition puts the whole turn into the yaw.
constexpr double kGimbalCos = 1e-6;
}  // namespace

Quaternion euler(Vector3 degrees) {
  return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) * angleAxis(degrees.z, kForward);
}

Vector3 eulerAngles(Quaternion q) {
  // Work on the rotation matrix R = Ry(yaw) * Rx(pitch) * Rz(roll) in double so that near-pole
  // inputs still decompose precisely. Its entries m<row><col> are:
  //   m12 = -sin(pitch), m02 = sin(yaw) cos(pitch), m22 = cos(yaw) cos(pitch),
  //   m10 = sin(roll) cos(pitch), m11 = cos(roll) cos(pitch).
  const glm::dquat n = glm::normalize(glm::dquat(q));
  const glm::dmat3 m = glm::mat3_cast(n);  // column-major: m[col][row]
  const double m12 = m[2][1];
  const double cosPitch = std::hypot(m[0][1], m[1][1]);
  double pitch = std::atan2(-m12, cosPitch);
  double yaw = 0;
  double roll = 0;
  if (cosPitch > kGimbalCos) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // At the pole R = Ry(yaw -+ roll) * Rx(±90): with roll 0, m00 = cos(yaw) and m20 = -sin(yaw).
    pitch = std::copysign(glm::half_pi<double>(), -m12);
    yaw = std::atan2(-m[0][2], m[0][0]);
  }
  const auto wrapped = [](double radians) { return repeat(static_cast<float>(glm::degrees(radians)), 360.0f); };
  return {wrapped(pitch), wrapped(yaw), wrapped(roll)};
}

Quaternion angleAxis(float degrees, Vector3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quaternion slerp(Quaternion a, Quaternion b, float t) {
  // glm::slerp flips b onto a's hemisphere (the short way) and falls back to a linear blend for
  // nearly equal inputs, which leaves the result slightly off unit length.
  return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

Quaternion lookRotation(Vector3 forward, Vector3 up) {
  const float length = glm::length(forward);
  if (length == 0.0f) {
    return glm::identity<Quaternion>();
  }
  const Vector3 f = forward / length;
  const Vector3 side = glm::cross(up, f);
  const float sideLength = glm::length(side);
  if (sideLength <= 1e-6f * glm::length(up)) {
    return glm::rotation(kForward, f);
  }
  const Vector3 right = side / sideLength;
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(f, right), f)));
}

float angle(Vector3 from, Vector3 to) {
  // atan2 of |cross| against dot stays accurate for nearly (anti)parallel vectors, unlike acos.
  return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

float angle(Quaternion a, Quaternion b) {
  const Quaternion d = glm::conjugate(glm::normalize(a)) * glm::normalize(b);
  return glm::degrees(2.0f * std::atan2(glm::length(Vector3(d.x, d.y, d.z)), std::abs(d.w)));
}

Vector3 forwardOf(Quaternion q) { return q * kForward; }

float distance(Vector3 a, Vector3 b) { return glm::distance(a, b); }

Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 delta = target - current;
  const float length = glm::length(delta);
  if (length <= maxDistanceDelta || length == 0.0f) {
    return target;
  }
  return current + delta * (maxDistanceDelta / length);
}

float moveTowards(float current, float target, float maxDelta) {
  const float delta = target - current;
  if (std::abs(delta) <= maxDelta) {
    return target;
  }
  return current + std::copysign(maxDelta, delta);
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

float inverseLerp(float a, float b, float v) {
  if (a == b) {
    return 0.0f;
  }
  return clamp01((v - a) / (b - a));
}

float repeat(float t, float length) {
  // fmod is exact; lifting a tiny negative remainder by `length` can round up to `length` itself,
  // which is the same place as 0.
  float r = std::fmod(t, length);
  if (r < 0.0f) {
    r += length;
  }
  return r < length ? r : 0.0f;
}

float deltaAngle(float current, float target) {
  const float d = repeat(target - current, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}

}  // namespace iw::math
