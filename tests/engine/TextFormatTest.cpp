/*
 * Pins the exact text and rounding of the number formatters in iw::text by comparing each result
 * with a literal. Most tests walk a table of inputs and expected outputs and name the input on a
 * mismatch, so one bad row does not hide the rest. The functions break ties differently (to even,
 * or away from zero), and the tables hold the values where those rules part.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/TextFormat.h"

namespace iw::text {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Decimal, WritesPlainIntegers) {
  EXPECT_EQ(decimal(-5), "-5");
  EXPECT_EQ(decimal(0), "0");
  EXPECT_EQ(decimal(1234), "1234");
  // The lowest value has no positive counterpart, so code that negated it before writing the
  // digits would overflow.
  EXPECT_EQ(decimal(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

// Ties tell the two apart: 2.5 gives 2 and 3, -1.5 gives -2 and -1. roundUp is a ceiling, so
// 0.0001 already gives 1 and -2.6 gives -2.
TEST(Rounding, HalfEvenAndUp) {
  struct Case {
    double v;
    int halfEven;
    int up;
  };
  const std::vector<Case> cases = {
      {0.5, 0, 1},    {1.5, 2, 2},    {2.5, 2, 3},    {3.5, 4, 4}, {-0.5, 0, 0}, {-1.5, -2, -1}, {-2.5, -2, -2},
      {2.4999, 2, 3}, {2.5001, 3, 3}, {-2.6, -3, -2}, {7, 7, 7},   {-0.2, 0, 0}, {0.0001, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "v " << c.v);
    EXPECT_EQ(roundHalfEven(c.v), c.halfEven);
    EXPECT_EQ(roundUp(c.v), c.up);
  }
}

struct TextCase {
  double v;
  std::string text;
};

// The sign does not count towards the width, so -5 gives "-05". It is dropped when the rounded
// value is zero: -0.4 gives "00".
TEST(TwoDigits, RoundsHalfAwayAndPadsToTwoDigits) {
  const std::vector<TextCase> cases = {
      {0, "00"},    {5, "05"},     {59, "59"},  {100, "100"}, {99.5, "100"}, {2.5, "03"},
      {2.49, "02"}, {-2.5, "-03"}, {-5, "-05"}, {-0.4, "00"}, {9.5, "10"},   {-123, "-123"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(twoDigits(c.v), c.text) << "v " << c.v;
  }
}

struct FloatCase {
  float v;
  std::string text;
};

TEST(ShortFloat, WritesSevenSignificantDigitsWithoutTrailingZeros) {
  const std::vector<FloatCase> cases = {
      {200, "200"},
      {2.5f, "2.5"},
      {0.1f + 0.2f, "0.3"},
      {1.0f / 3.0f, "0.3333333"},
      {2.0f / 3.0f, "0.6666667"},
      {-1.25f, "-1.25"},
      {0, "0"},
      {-0.0f, "0"},
      {1234567, "1234567"},
      {9999999, "9999999"},
      {0.0001f, "0.0001"},
      {0.00012345f, "0.00012345"},
      {123.456f, "123.456"},
      {1000000, "1000000"},
      {100, "100"},
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(shortFloat(c.v), c.text) << "v " << c.v;
  }
}

// The rows begin just past both ends of the plain form, at 0.00001 and 10000000. The largest float
// is about 3.40282347e38, so seven digits round it down to 3.402823.
TEST(ShortFloat, UsesScientificFormOutsideTheDecimalRange) {
  const std::vector<FloatCase> cases = {
      {1e-5f, "1E-05"},
      {-2.5e-5f, "-2.5E-05"},
      {12345678.0f, "1.234568E+07"},
      {10000000, "1E+07"},
      {-12345678.0f, "-1.234568E+07"},
      {99999999.0f, "1E+08"},  // rounding to 7 digits carries into a new exponent
      {3.4028235e38f, "3.402823E+38"},
      {1e-40f, "9.999946E-41"},  // subnormal: the float nearest 1e-40 is 9.99994610e-41
      {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(shortFloat(c.v), c.text) << "v " << c.v;
  }
}

TEST(ShortFloat, NamesNonFiniteValues) {
  EXPECT_EQ(shortFloat(kNaN), "NaN");
  EXPECT_EQ(shortFloat(kInf), "Infinity");
  EXPECT_EQ(shortFloat(-kInf), "-Infinity");
}

// Rounding follows the decimal digits, not the stored binary value: 2.675 is held slightly below
// the tie and still gives "2.68". A negative count of decimals acts as zero, and a result of zero
// carries no sign.
TEST(Fixed, RoundsHalfAwayOnThePrintedDigits) {
  struct Case {
    double v;
    int decimals;
    std::string text;
  };
  const std::vector<Case> cases = {
      {12.5, 1, "12.5"},
      {12.25, 1, "12.3"},
      {12.35, 1, "12.4"},
      {-12.25, 1, "-12.3"},
      {2.675, 2, "2.68"},
      {1.005, 2, "1.01"},
      {0.125, 2, "0.13"},
      {3, 3, "3.000"},
      {0.0004, 3, "0.000"},
      {0.0005, 3, "0.001"},
      {0.05, 1, "0.1"},
      {0.04, 1, "0.0"},
      {-0.04, 1, "0.0"},
      {-0.0, 2, "0.00"},
      {9.96, 1, "10.0"},
      {999.95, 1, "1000.0"},
      {2.5, 0, "3"},
      {1234.5678, 3, "1234.568"},
      {1e20, 1, "100000000000000000000.0"},
      {1.5e-7, 6, "0.000000"},
      {7, -1, "7"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fixed(c.v, c.decimals), c.text) << "v " << c.v << " decimals " << c.decimals;
  }
  EXPECT_EQ(fixed(std::numeric_limits<double>::quiet_NaN(), 1), "NaN");
  EXPECT_EQ(fixed(-std::numeric_limits<double>::infinity(), 1), "-Infinity");
}

}  // namespace
}  // namespace iw::text
