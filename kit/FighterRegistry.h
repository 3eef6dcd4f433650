#pragma once
// The kit's registry of live computer-controlled fighters, in the order they joined, with a flag
// raised whenever an enemy (a fighter not on side 1) dies; readers clear the flag once they have
// seen it. For the many looks of a crowd it also keeps a table of where each live fighter stands and
// its side, made once a frame (and again after a join or leave), so a look reads one flat array,
// and a grid of it on the ground, so a search of the fighters near a point reads only those.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "kit/CharacterDamage.h"

namespace iw::kit {

class FighterRegistry : public Behaviour {
 public:
  bool enemyDied = false;

  // Registers `fighter`; it leaves the registry when it dies. Returns how many had joined before it
  // (a number the same on every run of a session, unlike object ids).
  std::uint64_t join(CharacterDamage& fighter);
  void leave(const CharacterDamage& fighter);
  // The live fighters, in joining order (absent handles are dropped).
  const std::vector<Handle<CharacterDamage>>& fighters();
  struct Place {
    CharacterDamage* fighter;
    Vector3 position;
    int side;
  };
  // The live fighters' places as of this frame, in joining order (so of two fighters the one earlier
  // in the table joined first).
  const std::vector<Place>& places();
  // Calls visit(place) for every live fighter within `radius` of `at` on the ground (heights
  // ignored), and perhaps a few more a little farther, in the table's order. visit must not search
  // again.
  template <class Visit>
  void forEachNear(Vector3 at, float radius, Visit&& visit);

 private:
  static constexpr float kCell = 4.0f;  // metres: the side of a square of the grid
  static constexpr std::size_t kScannedWhole = 64;
  static std::int64_t cellKey(std::int64_t x, std::int64_t z) { return x * (std::int64_t{1} << 32) + z; }
  // The square's number along one axis; far-off (or not-a-number) places share the outermost squares
  // (or the middle one), so every place stays findable from where it is.
  static std::int64_t cellOf(float coordinate) {
    float cell = std::floor(coordinate / kCell);
    return cell == cell ? static_cast<std::int64_t>(std::clamp(cell, -1e9f, 1e9f)) : 0;
  }

  std::vector<Handle<CharacterDamage>> fighters_;
  std::vector<Place> places_;
  std::vector<std::pair<std::int64_t, std::uint32_t>> cells_;  // (square, place), sorted
  std::vector<std::uint64_t> near_;  // a search's places, one bit each in table order, kept for its buffer
  std::uint64_t placesFrame_ = 0;
  std::uint64_t joined_ = 0;
  bool placesStale_ = true;
};

template <class Visit>
void FighterRegistry::forEachNear(Vector3 at, float radius, Visit&& visit) {
  const std::vector<Place>& all = places();
  // A few fighters are read faster one by one than through the grid.
  if (all.size() <= kScannedWhole) {
    for (const Place& place : all) visit(place);
    return;
  }
  near_.assign((all.size() + 63) / 64, 0);
  for (std::int64_t x = cellOf(at.x - radius); x <= cellOf(at.x + radius); ++x) {
    auto from = std::lower_bound(cells_.begin(), cells_.end(), std::pair{cellKey(x, cellOf(at.z - radius)), 0u});
    auto to = std::lower_bound(from, cells_.end(), std::pair{cellKey(x, cellOf(at.z + radius) + 1), 0u});
    for (auto it = from; it != to; ++it) near_[it->second / 64] |= std::uint64_t{1} << (it->second % 64);
  }
  // The marks read in order give the table's order without a sort.
  for (std::size_t word = 0; word < near_.size(); ++word) {
    for (std::uint64_t bits = near_[word]; bits != 0; bits &= bits - 1) {
      visit(all[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))]);
    }
  }
}

}  // namespace iw::kit
