/*
 * Pins down the random generator: its exact output for given seeds, and the bounds and spread of
 * the values derived from it. Seeds are fixed throughout, so the statistical checks give the same
 * result on each run and cannot fail by chance from one run to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

namespace iw {
namespace {

TEST(Random, FixedSeedGivesTheKnownSequence) {
  // Pinned outputs: a change of generator, seeding or derivation breaks saved replays.
  Random raw(42);
  EXPECT_EQ(raw.next(), 0x15780b2e0c2ec716ull);
  EXPECT_EQ(raw.next(), 0x6104d9866d113a7eull);
  EXPECT_EQ(raw.next(), 0xae17533239e499a1ull);
  EXPECT_EQ(Random(0).next(), 0x99ec5f36cb75f2b4ull);

  Random derived(42);
  for (int expected : {42, 2, 9, 93, 76}) {
    EXPECT_EQ(derived.range(0, 100), expected);
  }
  // These draws continue the stream after the five integers above, so the order of the calls is
  // part of what is pinned.
  for (float expected : {0.769739509f, 0.719258606f, 0.850008488f}) {
    EXPECT_FLOAT_EQ(derived.value(), expected);
  }
}

TEST(Random, SameSeedRepeatsAndReseedingRestarts) {
  Random a(7);
  Random b(7);
  Random other(8);
  std::vector<std::uint64_t> first;
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    first.push_back(a.next());
    EXPECT_EQ(b.next(), first.back());
    differs = differs || other.next() != first.back();
  }
  EXPECT_TRUE(differs);
  a.seed(7);
  for (std::uint64_t expected : first) {
    EXPECT_EQ(a.next(), expected);
  }
}

TEST(Random, IntRangeStaysInHalfOpenBounds) {
  struct Case {
    int min, max;
  };
  Random random(3);
  // The INT_MIN to INT_MAX case spans more values than an int can count, so a width computed as
  // max - min in int would overflow. The one-wide cases can give only their minimum.
  for (const Case& c : {Case{0, 6}, Case{-3, 3}, Case{-10, -9}, Case{INT_MIN, INT_MAX}, Case{INT_MAX - 2, INT_MAX},
                        Case{INT_MIN, INT_MIN + 1}}) {
    SCOPED_TRACE(testing::Message() << "range(" << c.min << ", " << c.max << ")");
    for (int i = 0; i < 200; ++i) {
      const int v = random.range(c.min, c.max);
      EXPECT_GE(v, c.min);
      EXPECT_LT(v, c.max);
    }
  }
  // An empty or reversed integer range returns its first argument.
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(7, 3), 7);
}

TEST(Random, IntRangeCoversASmallRangeEvenly) {
  Random random(11);
  std::array<int, 5> counts{};
  constexpr int kDraws = 5000;
  for (int i = 0; i < kDraws; ++i) {
    ++counts[static_cast<std::size_t>(random.range(10, 15) - 10)];
  }
  for (int count : counts) {
    // Expected 1000 each; the bounds sit over six standard deviations away.
    EXPECT_GT(count, 830);
    EXPECT_LT(count, 1170);
  }
}

TEST(Random, FloatRangeStaysBetweenTheBoundsInEitherOrder) {
  struct Case {
    float a, b;
  };
  Random random(5);
  for (const Case& c : {Case{0, 1}, Case{-2.5f, 4}, Case{4, -2.5f}, Case{1e30f, 3e38f}, Case{-3e38f, 3e38f}}) {
    SCOPED_TRACE(testing::Message() << "range(" << c.a << ", " << c.b << ")");
    const float low = std::min(c.a, c.b);
    const float high = std::max(c.a, c.b);
    // Both trackers start at the opposite end, so the first draw replaces them. For 0 to 1 the gap
    // is 0.05, and the draws must include one below 0.05 and one above 0.95.
    float seenLow = high;
    float seenHigh = low;
    for (int i = 0; i < 500; ++i) {
      const float v = random.range(c.a, c.b);
      EXPECT_GE(v, low);
      EXPECT_LE(v, high);
      seenLow = std::min(seenLow, v);
      seenHigh = std::max(seenHigh, v);
    }
    // 500 draws leave no gap wider than a few percent at either end (in double: the widest span
    // overflows a float).
    const double gap = 0.05 * (static_cast<double>(high) - low);
    EXPECT_LT(seenLow, low + gap);
    EXPECT_GT(seenHigh, high - gap);
  }
  EXPECT_EQ(random.range(2.0f, 2.0f), 2.0f);
}

TEST(Random, ValueAndChance) {
  Random random(9);
  int hits = 0;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    const float v = random.value();
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
    // value() may touch either end of 0 to 1, yet chance(0) must fail and chance(1) must succeed
    // on each draw.
    EXPECT_FALSE(random.chance(0));
    EXPECT_TRUE(random.chance(1));
    hits += random.chance(0.25f) ? 1 : 0;
  }
  EXPECT_GT(hits, 850);  // expected 1000, standard deviation about 27
  EXPECT_LT(hits, 1150);
}

}  // namespace
}  // namespace iw
