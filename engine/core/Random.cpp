#include "engine/core/Random.h"

#include <bit>

namespace iw {
namespace {
constexpr int kFloatBits = 24;  // a float's significand holds 24 bits exactly
constexpr float kFloatValues = 1 << kFloatBits;

// The top 24 bits of a raw output as a whole number that a float holds exactly.
float floatBits(std::uint64_t raw) { return static_cast<float>(raw >> (64 - kFloatBits)); }

std::uint64_t splitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}
}  // namespace

Random::Random(std::uint64_t seed) { this->seed(seed); }

void Random::seed(std::uint64_t seed) {
  // splitmix64 spreads any seed, 0 included, over the whole state, which is then never all zero.
  for (std::uint64_t& word : state_) {
    word = splitMix64(seed);
  }
}

std::uint64_t Random::next() {
  const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = std::rotl(state_[3], 45);
  return result;
}

int Random::range(int min, int max) {
  if (max <= min) {
    return min;
  }
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Outputs below 2^64 mod span are redrawn, so the accepted ones cover each residue equally often.
  const std::uint64_t rejectBelow = (0 - span) % span;
  std::uint64_t r = next();
  while (r < rejectBelow) {
    r = next();
  }
  return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float Random::range(float min, float max) {
  // Blending in double hits both bounds exactly at t = 0 and t = 1 and cannot overflow.
  const double t = value();
  return static_cast<float>(static_cast<double>(min) * (1 - t) + static_cast<double>(max) * t);
}

float Random::value() { return floatBits(next()) / (kFloatValues - 1); }

bool Random::chance(float p) {
  // A draw from [0, 1) so that p = 1 always succeeds and p = 0 never does.
  return floatBits(next()) / kFloatValues < p;
}

}  // namespace iw
