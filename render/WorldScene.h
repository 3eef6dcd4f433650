#pragma once
// What the 3D view shows of the active scene, gathered each frame without touching the GPU: the
// level's boxes as ground, walls and cover in the map's colours and patterns; fighters as soldiers
// or monsters in their side's colour; pickups, the flag, grenades and rockets by their shape; the
// beacon over each active object tagged "Marker" (the player's current objective); any other solid
// collider as a shaded box, sphere or capsule; playing particle effects, bullet marks, flashes and
// blasts as glowing shapes; the gun in the player's hands with its recoil and muzzle flash; the map's
// sky and sun; and the main camera's view.
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "render/MapLook.h"
#include "render/Solid.h"
#include "render/WorldEffects.h"

namespace iw {
class Camera;
class Engine;
class GameObject;
}  // namespace iw

namespace iw::render {

struct SceneView {
  glm::mat4 view{1.0f}, projection{1.0f};
  Vector3 eye{0.0f};
  Vector3 towardsLight{0.3f, 1.0f, 0.2f};  // unit, towards the sun
  Color lightColor;
  const MapLook* look = nullptr;
  std::vector<Solid> solids;       // opaque
  std::vector<Solid> translucent;  // triggers, shadows, beacons and effects, drawn after the opaque ones
  std::vector<Solid> held;         // the gun in the player's hands, drawn over the world
  std::vector<Vector3> markers;    // the feet of the beacons: where the player's objectives are

  // Where `world` lands on a screen of `size` pixels (top left origin), or none behind the eye.
  std::optional<Vector2> project(Vector3 world, Vector2 size) const;
};

// Gathers the view of the main camera; none when the scene has no camera (menus, the splash).
std::optional<SceneView> gatherScene(const Engine& engine, float aspect, const WorldEffects& effects);

}  // namespace iw::render
