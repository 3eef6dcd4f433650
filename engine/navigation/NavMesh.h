#pragma once
// Where characters can walk: a navigation mesh over the level geometry of the engine's physics world
// (its solid colliders that stay put; see PhysicsWorld::forEachLevelCollider), for a character of
// the agent's size, and paths across it. The mesh is built on the first query after the level
// geometry changed (a scene loaded), so a scene nobody navigates costs nothing; boxes count as they
// are, spheres and capsules as their bounds. Meshes of the last few level layouts are kept for the
// process, so loading a map again reuses its mesh.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace iw {

class Engine;
class PhysicsWorld;

class NavMesh {
 public:
  // The character the mesh is for: the mesh keeps `radius` away from walls, needs `height` of
  // headroom, climbs steps up to `climb` and slopes up to `slope` degrees.
  struct Agent {
    float radius = 0.4f;
    float height = 1.8f;
    float climb = 0.3f;
    float slope = 45.0f;
  };

  // The mesh of `engine`'s physics world, kept by the engine as one of its services.
  static NavMesh& of(Engine& engine);
  explicit NavMesh(Engine& engine);
  explicit NavMesh(PhysicsWorld& world);
  NavMesh(PhysicsWorld& world, Agent agent);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Builds the mesh again from the level geometry as it is now (keeping it for that layout).
  void rebuild();
  // The mesh's polygons (0 before a build, or over a level with no floor).
  int polygonCount();

  // The point of the mesh nearest `point`, looking at most `reach` away across and 2 * reach up and
  // down; none when nothing is that near.
  std::optional<Vector3> nearestPoint(Vector3 point, float reach = 1.0f);
  // Whether `point` stands on the mesh: within `tolerance` across and a step up or down of it.
  bool onMesh(Vector3 point, float tolerance = 0.5f);
  // The corners of the shortest walk from `from` to `to` (both taken to their nearest points of the
  // mesh), starting at the first and ending at the second; false, leaving `corners` empty, when
  // either is off the mesh or no walk joins them.
  bool findPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners);
  // The most corners a path has: a caller's buffer reserved to it never grows.
  static constexpr int kMostCorners = 128;

  // The mesh as Detour's tile data, for measuring what loading a baked mesh would cost instead.
  std::vector<unsigned char> tileData();
  // Replaces the mesh with tile data from tileData().
  bool load(const std::vector<unsigned char>& data);

  struct Built;  // a kept mesh

 private:
  struct Detour;
  // Builds first (or takes the kept mesh) when the level geometry changed; whether a mesh is there.
  bool current();
  // Loads `tile` and keeps it as the mesh of the level layout `key` (its corners and the agent).
  void keep(std::vector<float> key, std::vector<unsigned char> tile);

  PhysicsWorld& world_;
  Agent agent_;
  std::unique_ptr<Detour> detour_;
  std::uint64_t builtFrom_ = ~0ull;
};

}  // namespace iw
