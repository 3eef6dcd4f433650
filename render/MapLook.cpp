#include "render/MapLook.h"

#include <array>

namespace iw::render {
namespace {

Vector3 sun(float elevationDegrees, float azimuthDegrees) {
  const float e = glm::radians(elevationDegrees), a = glm::radians(azimuthDegrees);
  return glm::normalize(Vector3{std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)});
}

struct Entry {
  std::string_view scene;
  MapLook look;
};

const std::array<Entry, 7>& looks() {
  // clang-format off
  static const std::array<Entry, 7> kLooks{{
      // A harbour at noon: sea-blue sky, wet asphalt, brick quays, rusty and teal containers.
      {"Map1", {{0.22f, 0.45f, 0.78f, 1}, {0.70f, 0.82f, 0.92f, 1}, {0.66f, 0.76f, 0.86f, 1}, sun(58, -35),
                {1.00f, 0.97f, 0.90f, 1}, {0.27f, 0.29f, 0.31f, 1}, {0.55f, 0.33f, 0.27f, 1},
                {0.62f, 0.30f, 0.20f, 1}, 0, 0, 0}},
      // A depot under cloud: grey sky, pale concrete slabs, concrete panels, plank crates.
      {"Map2", {{0.46f, 0.50f, 0.56f, 1}, {0.78f, 0.79f, 0.80f, 1}, {0.72f, 0.73f, 0.75f, 1}, sun(70, 40),
                {0.88f, 0.90f, 0.95f, 1}, {0.52f, 0.52f, 0.50f, 1}, {0.60f, 0.62f, 0.64f, 1},
                {0.58f, 0.42f, 0.24f, 1}, 0, 1, 1}},
      // A quarry in the afternoon: hot dusty sky, sand, sandstone courses, stone blocks.
      {"Map3", {{0.45f, 0.56f, 0.72f, 1}, {0.93f, 0.80f, 0.62f, 1}, {0.90f, 0.78f, 0.62f, 1}, sun(35, 120),
                {1.00f, 0.86f, 0.66f, 1}, {0.76f, 0.62f, 0.43f, 1}, {0.72f, 0.55f, 0.38f, 1},
                {0.60f, 0.56f, 0.50f, 1}, 2, 2, 1}},
      // An outpost at dusk: violet sky over an orange horizon, earth and grass, sandbags.
      {"Map4", {{0.16f, 0.16f, 0.36f, 1}, {0.93f, 0.56f, 0.36f, 1}, {0.62f, 0.46f, 0.46f, 1}, sun(14, -100),
                {1.00f, 0.66f, 0.42f, 1}, {0.30f, 0.36f, 0.20f, 1}, {0.42f, 0.38f, 0.32f, 1},
                {0.55f, 0.50f, 0.34f, 1}, 1, 2, 2}},
      // The story's route through the hills: bright sky, grass, stone walls, crates.
      {"Story", {{0.28f, 0.52f, 0.86f, 1}, {0.80f, 0.88f, 0.95f, 1}, {0.74f, 0.84f, 0.92f, 1}, sun(48, 160),
                 {1.00f, 0.96f, 0.86f, 1}, {0.33f, 0.48f, 0.24f, 1}, {0.56f, 0.54f, 0.50f, 1},
                 {0.56f, 0.40f, 0.22f, 1}, 1, 2, 1}},
      // The levels in winter: cold sky, snow, concrete panels, containers.
      {"GamePlay", {{0.40f, 0.52f, 0.68f, 1}, {0.86f, 0.90f, 0.94f, 1}, {0.84f, 0.88f, 0.92f, 1}, sun(25, 60),
                    {0.92f, 0.95f, 1.00f, 1}, {0.86f, 0.88f, 0.92f, 1}, {0.50f, 0.53f, 0.58f, 1},
                    {0.24f, 0.40f, 0.52f, 1}, 3, 1, 0}},
      {"Duel", {{0.30f, 0.44f, 0.66f, 1}, {0.70f, 0.76f, 0.84f, 1}, {0.62f, 0.70f, 0.80f, 1}, sun(50, 30),
                {1.00f, 0.98f, 0.94f, 1}, {0.36f, 0.38f, 0.34f, 1}, {0.60f, 0.60f, 0.62f, 1},
                {0.46f, 0.46f, 0.50f, 1}, 0, 1, 1}},
  }};
  // clang-format on
  return kLooks;
}

}  // namespace

const MapLook& mapLook(std::string_view sceneName) {
  for (const Entry& entry : looks()) {
    if (entry.scene == sceneName) return entry.look;
  }
  return looks().back().look;
}

}  // namespace iw::render
