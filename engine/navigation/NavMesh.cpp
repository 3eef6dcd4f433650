/*
 * Turns the level's collider boxes into a walkable mesh with Recast and answers point and path
 * queries on it with Detour. Queries go through current(), which compares the physics world's
 * level version with the last one seen and, when it moved, gathers the triangles and looks for a
 * kept tile with the same key. Failing that, buildTile() makes one, and keep() loads it and puts
 * it at the front of a list shared by the whole process. That list is guarded by a mutex; the rest
 * of a NavMesh's state is not.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace iw {
namespace {

// Voxels of 0.3 m across and 0.1 m high: fine enough for a gap a person fits through.
constexpr float kCellSize = 0.3f;
constexpr float kCellHeight = 0.1f;
// A route through more polygons than this is cut short by Detour, so it does not reach the end
// polygon and findPath() reports no path.
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = NavMesh::kMostCorners;
constexpr int kQueryNodes = 4096;
// The default Detour filter passes a polygon only if at least one of its flags is set, so a
// polygon left at 0 is never walked on.
constexpr unsigned short kWalkable = 1;

// One overload for each Recast type, so a RecastPtr picks the matching free function and
// buildTile() can return early at any stage.
struct RecastDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// The level geometry as triangles whose normals face out of each box.
struct Triangles {
  std::vector<float> vertices;
  std::vector<int> indices;

  // Takes corners numbered by bits, each bit choosing the side along one axis, so corners that
  // differ in one bit share an edge. For axis 0 the bits b and c are 2 and 4, and the two faces
  // are 0, 2, 6, 4 and 1, 3, 7, 5. A box adds 8 vertices and 12 triangles.
  void addBox(const std::array<Vector3, 8>& corner) {
    int base = static_cast<int>(vertices.size() / 3);
    Vector3 middle{0.0f};
    for (const Vector3& c : corner) {
      vertices.insert(vertices.end(), {c.x, c.y, c.z});
      middle += c / 8.0f;
    }
    for (int axis = 0; axis < 3; ++axis) {
      int b = 1 << ((axis + 1) % 3), c = 1 << ((axis + 2) % 3);
      for (int side : {0, 1 << axis}) {
        int quad[4] = {side, side | b, side | b | c, side | c};
        Vector3 faceMiddle = 0.25f * (corner[quad[0]] + corner[quad[1]] + corner[quad[2]] + corner[quad[3]]);
        Vector3 normal = glm::cross(corner[quad[1]] - corner[quad[0]], corner[quad[2]] - corner[quad[0]]);
        // Swapping the second and fourth corner reverses the winding but keeps the diagonal.
        // Recast judges slope by the triangle's normal, so a floor wound the wrong way would face
        // down and not count as walkable.
        if (glm::dot(normal, faceMiddle - middle) < 0.0f) std::swap(quad[1], quad[3]);
        indices.insert(indices.end(), {base + quad[0], base + quad[1], base + quad[2]});
        indices.insert(indices.end(), {base + quad[0], base + quad[2], base + quad[3]});
      }
    }
  }
};

}  // namespace

// Owns the Detour objects through raw pointers, either of which may still be null when load()
// gives up halfway. The query refers to the mesh and is freed first. `data` is a separate copy of
// the tile for tileData().
struct NavMesh::Detour {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  std::vector<unsigned char> data;
  dtQueryFilter filter;
  ~Detour() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }
};

NavMesh& NavMesh::of(Engine& engine) { return engine.service<NavMesh>(); }

NavMesh::NavMesh(Engine& engine) : NavMesh(PhysicsWorld::of(engine)) {}

NavMesh::NavMesh(PhysicsWorld& world) : NavMesh(world, Agent{}) {}

NavMesh::NavMesh(PhysicsWorld& world, Agent agent) : world_(world), agent_(agent) {}

// Defined here because the unique_ptr needs the complete Detour type to destroy it.
NavMesh::~NavMesh() = default;

// Drops the present mesh before anything else, so a failed load leaves none. builtFrom_ stays as
// it is: if the level version differs from it, the next query replaces what was loaded here.
bool NavMesh::load(const std::vector<unsigned char>& data) {
  detour_.reset();
  if (data.empty()) return false;
  auto made = std::make_unique<Detour>();
  // DT_TILE_FREE_DATA hands this buffer to the mesh, which releases it with dtFree, so it must
  // come from dtAlloc and not be the caller's vector. When init fails the mesh has not taken it,
  // hence the dtFree below.
  auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
  std::memcpy(copy, data.data(), data.size());
  made->mesh = dtAllocNavMesh();
  if (dtStatusFailed(made->mesh->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) {
    dtFree(copy);
    return false;
  }
  made->query = dtAllocNavMeshQuery();
  if (dtStatusFailed(made->query->init(made->mesh, kQueryNodes))) return false;
  made->data = data;
  detour_ = std::move(made);
  return true;
}

// Meshes built in this process, by the level geometry (and agent) they were built from, so a map
// played again (the next level, a restart) needs no new build. A few maps' worth.
struct NavMesh::Built {
  std::vector<float> key;
  std::vector<unsigned char> tile;
};

namespace {

constexpr std::size_t kKeptMeshes = 8;

std::mutex builtLock;
// The list itself; hold builtLock for as long as it, or a reference into it, is in use.
std::deque<NavMesh::Built>& builtMeshes() {
  static std::deque<NavMesh::Built> kept;
  return kept;
}

Triangles levelTriangles(PhysicsWorld& world) {
  Triangles level;
  world.forEachLevelCollider([&](const Shape& shape) { level.addBox(shape.corners()); });
  return level;
}

// The vertices are enough to tell layouts apart, since addBox() derives the indices from the
// corners alone. The order of the colliders counts too: the same boxes visited in another order
// make another key and a new build.
std::vector<float> keyOf(const Triangles& level, const NavMesh::Agent& agent) {
  std::vector<float> key = level.vertices;
  key.insert(key.end(), {agent.radius, agent.height, agent.climb, agent.slope});
  return key;
}

// Detour tile data for the level, or none when it has no floor.
std::vector<unsigned char> buildTile(const Triangles& level, const NavMesh::Agent& agent) {
  if (level.indices.empty()) return {};
  int vertexCount = static_cast<int>(level.vertices.size() / 3);
  int triangleCount = static_cast<int>(level.indices.size() / 3);

  rcConfig config{};
  config.cs = kCellSize;
  config.ch = kCellHeight;
  config.walkableSlopeAngle = agent.slope;
  // Recast wants these in voxels. Height and radius round up and climb rounds down, so rounding
  // errs on the strict side: with the default agent, 1.8 m is 18 voxels, 0.3 m of climb is 3, and
  // a radius of 0.4 m becomes 2 cells, or 0.6 m.
  config.walkableHeight = static_cast<int>(std::ceil(agent.height / kCellHeight));
  config.walkableClimb = static_cast<int>(std::floor(agent.climb / kCellHeight));
  config.walkableRadius = static_cast<int>(std::ceil(agent.radius / kCellSize));
  config.maxEdgeLen = static_cast<int>(12.0f / kCellSize);
  config.maxSimplificationError = 1.3f;
  // Counted in cells of 0.09 square metres: an isolated region under 64 cells (5.76 square metres)
  // is dropped, and one under 400 cells (36 square metres) is merged into a neighbour where
  // possible.
  config.minRegionArea = 8 * 8;
  config.mergeRegionArea = 20 * 20;
  config.maxVertsPerPoly = 6;
  config.detailSampleDist = 6.0f * kCellSize;
  config.detailSampleMaxError = kCellHeight;
  rcCalcBounds(level.vertices.data(), vertexCount, config.bmin, config.bmax);
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  rcContext context(false);
  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                           config.ch)) {
    return {};
  }
  std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, level.vertices.data(), vertexCount, level.indices.data(),
                          triangleCount, areas.data());
  if (!rcRasterizeTriangles(&context, level.vertices.data(), vertexCount, level.indices.data(), areas.data(),
                            triangleCount, *solid, config.walkableClimb)) {
    return {};
  }
  // The filters change which spans are walkable, so they must run before the compact heightfield,
  // which takes over only walkable spans.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
  RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
  RecastPtr<rcContourSet> contours(rcAllocContourSet());
  RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
  RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  // Each stage reads the result of the one before, and the first failure ends the chain. Eroding
  // comes before the regions so that they already keep the agent's radius from walls. Monotone
  // regions need no distance field, so none is built.
  if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) ||
      !rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
      !rcBuildRegionsMonotone(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) ||
      !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
      !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) ||
      !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                             *detail)) {
    return {};
  }
  if (polygons->npolys == 0) return {};
  for (int i = 0; i < polygons->npolys; ++i) {
    polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kWalkable : 0;
  }

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // World units here, unlike the voxel counts in `config`.
  params.walkableHeight = agent.height;
  params.walkableRadius = agent.radius;
  params.walkableClimb = agent.climb;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return {};
  std::vector<unsigned char> tile(data, data + size);
  dtFree(data);
  return tile;
}

}  // namespace

// The tile is loaded before it is moved into the list. An entry with the same key is replaced, and
// the newest goes to the front; as current() also passes reused tiles through here, the one
// dropped from the back is the least recently used.
void NavMesh::keep(std::vector<float> key, std::vector<unsigned char> tile) {
  load(tile);
  std::lock_guard<std::mutex> hold(builtLock);
  std::deque<Built>& kept = builtMeshes();
  std::erase_if(kept, [&](const Built& b) { return b.key == key; });
  kept.push_front({std::move(key), std::move(tile)});
  if (kept.size() > kKeptMeshes) kept.pop_back();
}

// Builds even when a tile for this layout is kept, and replaces that one.
void NavMesh::rebuild() {
  builtFrom_ = world_.levelVersion();
  Triangles level = levelTriangles(world_);
  keep(keyOf(level, agent_), buildTile(level, agent_));
}

bool NavMesh::current() {
  // Also covers a level that gave no mesh: it is not built again on each query, only once the
  // version moves.
  if (builtFrom_ == world_.levelVersion()) return detour_ != nullptr;
  builtFrom_ = world_.levelVersion();
  Triangles level = levelTriangles(world_);
  std::vector<float> key = keyOf(level, agent_);
  std::vector<unsigned char> tile;
  {
    // The tile is copied out so that the lock is not held during a build. Two threads may then
    // build the same layout, and the later keep() replaces the earlier entry.
    std::lock_guard<std::mutex> hold(builtLock);
    for (const Built& b : builtMeshes()) {
      if (b.key == key) tile = b.tile;
    }
  }
  if (tile.empty()) tile = buildTile(level, agent_);
  keep(std::move(key), std::move(tile));
  return detour_ != nullptr;
}

int NavMesh::polygonCount() {
  if (!current()) return 0;
  const dtNavMesh& mesh = *detour_->mesh;
  int count = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (tile && tile->header) count += tile->header->polyCount;
  }
  return count;
}

std::vector<unsigned char> NavMesh::tileData() {
  if (!current()) return {};
  return detour_->data;
}

std::optional<Vector3> NavMesh::nearestPoint(Vector3 point, float reach) {
  if (!current()) return std::nullopt;
  const float extents[3] = {reach, 2.0f * reach, reach};
  dtPolyRef polygon = 0;
  float nearest[3];
  // Finding nothing is a success to Detour, with polygon 0, so both have to be tested. The extents
  // are half sizes, measured from the point.
  if (dtStatusFailed(detour_->query->findNearestPoly(&point.x, extents, &detour_->filter, &polygon, nearest)) ||
      polygon == 0) {
    return std::nullopt;
  }
  return Vector3{nearest[0], nearest[1], nearest[2]};
}

bool NavMesh::onMesh(Vector3 point, float tolerance) {
  // The reach is at least a step, so a tiny tolerance still finds a floor slightly above or below.
  // Detour uses the box only to pick polygons, so the distance is measured again: with the default
  // agent the point may be 0.4 m off in height, a 0.3 m climb plus one voxel.
  std::optional<Vector3> nearest = nearestPoint(point, std::max(tolerance, agent_.climb));
  if (!nearest) return false;
  Vector3 off = *nearest - point;
  return std::hypot(off.x, off.z) <= tolerance && std::abs(off.y) <= agent_.climb + kCellHeight;
}

bool NavMesh::findPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) {
  corners.clear();
  if (!current()) return false;
  dtNavMeshQuery& query = *detour_->query;
  const dtQueryFilter& filter = detour_->filter;
  const float extents[3] = {2.0f, 4.0f, 2.0f};
  dtPolyRef start = 0, end = 0;
  float startPoint[3], endPoint[3];
  query.findNearestPoly(&from.x, extents, &filter, &start, startPoint);
  query.findNearestPoly(&to.x, extents, &filter, &end, endPoint);
  // Both references start at 0, so a failed lookup reads the same as a point too far from the
  // mesh.
  if (start == 0 || end == 0) return false;
  dtPolyRef path[kMaxPathPolygons];
  int length = 0;
  // When the goal cannot be reached, Detour still succeeds with a route to the polygon closest to
  // it; comparing the last polygon with `end` rejects that.
  if (dtStatusFailed(query.findPath(start, end, startPoint, endPoint, &filter, path, &length, kMaxPathPolygons)) ||
      length == 0 || path[length - 1] != end) {
    return false;  // no walk joins them
  }
  float straight[3 * kMaxCorners];
  int count = 0;
  if (dtStatusFailed(query.findStraightPath(startPoint, endPoint, path, length, straight, nullptr, nullptr, &count,
                                            kMaxCorners))) {
    return false;
  }
  corners.reserve(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    corners.push_back({straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]});
  }
  return !corners.empty();
}

}  // namespace iw
