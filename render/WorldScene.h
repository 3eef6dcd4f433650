#pragma once
// What the 3D view shows of the active scene, gathered each frame without touching the GPU: every
// enabled collider as a solid (boxes, spheres, capsules as a cylinder between two spheres) in the
// scene's colours or, where a scene gives none, colours by tag and role; playing particle effects,
// bullet marks, muzzle flashes and blasts as glowing shapes; the sun; and the main camera's view.
#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "render/WorldEffects.h"

namespace iw {
class Camera;
class Engine;
class GameObject;
}  // namespace iw

namespace iw::render {

struct Solid {
  enum class Kind { Box, Sphere, Cylinder };
  Kind kind;
  glm::mat4 model;  // maps the unit shape into the world
  Color color;
  float glow = 0.0f;  // 1: lit by itself, drawn without shading
};

struct SceneView {
  glm::mat4 view{1.0f}, projection{1.0f};
  Vector3 eye{0.0f};
  Vector3 towardsLight{0.3f, 1.0f, 0.2f};  // unit, towards the sun
  Color lightColor;
  std::vector<Solid> solids;       // opaque
  std::vector<Solid> translucent;  // triggers and effects, drawn after the opaque ones

  // Where `world` lands on a screen of `size` pixels (top left origin), or none behind the eye.
  std::optional<Vector2> project(Vector3 world, Vector2 size) const;
};

// Gathers the view of the main camera; none when the scene has no camera (menus, the splash).
std::optional<SceneView> gatherScene(const Engine& engine, float aspect, const WorldEffects& effects);

}  // namespace iw::render
