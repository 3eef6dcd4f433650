#pragma once
// The game's vector, rotation and colour types and the math helpers built on them.
//
// Space is left-handed with y up: +x is right, +y is up, +z is forward. Angles are in degrees
// everywhere in this interface; glm does the arithmetic underneath in radians. A positive angle
// about an axis turns clockwise as seen from the axis's positive end looking back at the origin:
// yaw +90 turns forward into right, pitch +90 turns forward into down, roll +90 turns right into up.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace iw {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

namespace math {

inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kRight{1, 0, 0};

// The rotation that turns by degrees.z about z, then degrees.x about x, then degrees.y about y.
Quaternion euler(Vector3 degrees);
// The angles that euler() turns back into `q`, each in [0, 360). When the pitch is at ±90 degrees
// only the difference of yaw and roll matters; the roll is then reported as 0.
Vector3 eulerAngles(Quaternion q);

inline Vector3 rotate(Quaternion q, Vector3 v) { return q * v; }
// A rotation of `degrees` about `axis` (any non-zero length).
Quaternion angleAxis(float degrees, Vector3 axis);
// Spherical interpolation the short way round; t is clamped to [0, 1].
Quaternion slerp(Quaternion a, Quaternion b, float t);
// The rotation whose forward is `forward` and whose up lies as close to `up` as possible. A zero
// forward gives the identity; an `up` parallel to `forward` gives the shortest turn from kForward.
Quaternion lookRotation(Vector3 forward, Vector3 up = kUp);
// The unsigned angle in degrees between two directions, in [0, 180]; 0 when either is zero.
float angle(Vector3 from, Vector3 to);
// The angle in degrees of the rotation that takes `a` to `b`, in [0, 180].
float angle(Quaternion a, Quaternion b);
Vector3 forwardOf(Quaternion q);
float distance(Vector3 a, Vector3 b);

// Moves from `current` towards `target` by at most `maxDistanceDelta`, never past it.
Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
float moveTowards(float current, float target, float maxDelta);

float clamp01(float v);
// a + (b - a) * t with t clamped to [0, 1].
float lerp(float a, float b, float t);
// The t in [0, 1] at which lerp(a, b, t) gives `v` (clamped); 0 when a == b.
float inverseLerp(float a, float b, float v);
// `t` wrapped into [0, length) for a positive length.
float repeat(float t, float length);
// The shortest signed turn in degrees from `current` to `target`, in (-180, 180].
float deltaAngle(float current, float target);

}  // namespace math
}  // namespace iw
