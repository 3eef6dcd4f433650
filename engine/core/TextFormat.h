#pragma once
// Number-to-text conversions for the game's on-screen texts and transcripts. Output never depends
// on the process locale: the decimal point is always '.', and there are no group separators.
#include <string>

namespace iw::text {

std::string decimal(long long v);

// Nearest integer, halves to the even neighbour (2.5 -> 2, -1.5 -> -2).
int roundHalfEven(double v);
// Smallest integer not below v.
int roundUp(double v);

// v rounded to a whole number (halves away from zero), written with at least two digits after
// any minus sign: 5 -> "05", 99.5 -> "100", -2.5 -> "-03".
std::string twoDigits(double v);

// A float's default text: rounded to 7 significant digits, with trailing zeros and a trailing point
// dropped. Decimal exponents below -4 or from 7 up are written in scientific form with a signed,
// at least two-digit exponent ("1E-05", "1.234568E+07"). Zero is "0" whatever its sign; NaN is
// "NaN" and the infinities "Infinity" and "-Infinity".
std::string shortFloat(float v);

// v with exactly `decimals` digits after the point (none, and no point, for 0 or less). The
// rounding is half away from zero on the shortest decimal form of v, so 2.675 gives "2.68" with 2
// decimals even though the nearest double lies just below. A result that reads as zero has no
// minus sign. NaN and the infinities are written as by shortFloat.
std::string fixed(double v, int decimals);

}  // namespace iw::text
