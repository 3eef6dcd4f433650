#pragma once
// What fighters can hear: every shot and blast reports a noise here (where, how loud, who made it).
// Listeners read the noises made since their last look by sequence number, so a fighter that looks
// only now and then still hears everything of the last kCapacity noises. One per engine; it keeps a
// fixed ring, so reporting never allocates.
#include <array>
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace iw {
class Engine;
class GameObject;
}  // namespace iw

namespace iw::kit {

class NoiseReports {
 public:
  static constexpr std::size_t kCapacity = 128;
  static constexpr float kShot = 1.0f;   // the loudness of a gunshot
  static constexpr float kBlast = 2.5f;  // and of an explosion
  static constexpr int kNoSide = 0;      // a noise nobody's side made (a blast)

  struct Noise {
    Vector3 position{0.0f};
    float loudness = kShot;    // a listener hears it within its hearing radius times this
    Handle<GameObject> maker;  // the shooter, or the explosive (absent once it is gone)
    int side = kNoSide;        // the maker's side (1 the player's), read once when it is made
    double time = 0.0;         // game time
  };

  explicit NoiseReports(Engine& engine) : engine_(engine) {}
  static NoiseReports& of(Engine& engine);

  void report(Vector3 position, float loudness, Handle<GameObject> maker, int side = kNoSide);
  // The side of a noise's maker: a fighter's own, 1 for the player, kNoSide for anything else.
  static int sideOf(const GameObject* maker);
  // The sequence number the next noise will get; a listener keeps it to read only newer noises.
  std::uint64_t next() const { return next_; }
  // Calls `hear(noise)` for the kept noises numbered from `since` on, newest first, while it returns true.
  template <class Hear>
  void since(std::uint64_t since, Hear&& hear) const {
    std::uint64_t first = next_ > kCapacity ? next_ - kCapacity : 0;
    for (std::uint64_t n = next_; n > since && n > first; --n) {
      if (!hear(ring_[(n - 1) % kCapacity])) return;
    }
  }

 private:
  Engine& engine_;
  std::array<Noise, kCapacity> ring_{};
  std::uint64_t next_ = 0;
};

}  // namespace iw::kit
