#pragma once
// The game's seeded random numbers. The generator is xoshiro256** seeded through splitmix64, and
// every draw is derived from its raw 64-bit output by this class alone (no standard-library
// distributions), so one seed gives the same sequence with every compiler and library.
#include <array>
#include <cstdint>

namespace iw {

class Random {
 public:
  explicit Random(std::uint64_t seed);

  // Restarts the sequence as if newly made with `seed`.
  void seed(std::uint64_t seed);

  // The generator's next raw output; every other draw consumes one or more of these.
  std::uint64_t next();

  // Uniform in [min, max), without modulo bias; min when max <= min.
  int range(int min, int max);
  // Uniform between the two bounds, both included, in whichever order they are given.
  float range(float min, float max);
  // Uniform in [0, 1], both ends included, in steps of 1 / (2^24 - 1).
  float value();
  // True with probability p: never for p <= 0, always for p >= 1.
  bool chance(float p);

 private:
  std::array<std::uint64_t, 4> state_{};
};

}  // namespace iw
