#include "engine/core/TextFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace iw::text {
namespace {

// A non-negative number as significant digits d0 d1 d2 ... standing for d0.d1d2... * 10^exponent.
// Zero is {"0", 0}.
struct Digits {
  std::string digits;
  int exponent = 0;
};

// The digits std::to_chars writes in scientific form: correctly rounded to `precision` digits after
// the first, or the shortest digits that read back as `magnitude` when no precision is given.
Digits scientificDigits(double magnitude, std::optional<int> precision) {
  char buffer[64];
  char* const end = std::end(buffer);
  const std::to_chars_result written =
      precision ? std::to_chars(buffer, end, magnitude, std::chars_format::scientific, *precision)
                : std::to_chars(buffer, end, magnitude, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const std::size_t e = text.find('e');
  Digits d;
  for (const char c : text.substr(0, e)) {
    if (c != '.') {
      d.digits += c;
    }
  }
  const char* exponent = text.data() + e + 1;
  if (*exponent == '+') {
    ++exponent;  // from_chars takes a minus sign but no plus sign
  }
  std::from_chars(exponent, written.ptr, d.exponent);
  return d;
}

void dropTrailingZeros(Digits& d) {
  const std::size_t last = d.digits.find_last_not_of('0');
  d.digits.resize(last == std::string::npos ? 1 : last + 1);
}

// Keeps the first `keep` significant digits, rounding half away from zero on the next one.
void roundToDigits(Digits& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) {
    return;
  }
  if (keep < 0) {
    d = {"0", 0};
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (!up) {
    if (d.digits.empty()) {
      d = {"0", 0};
    }
    return;
  }
  for (auto digit = d.digits.rbegin(); digit != d.digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return;
    }
    *digit = '0';
  }
  // Every kept digit was a 9 (or none was kept): the carry adds a new leading digit.
  d.digits.insert(d.digits.begin(), '1');
  ++d.exponent;
}

// Writes d in positional notation with exactly `fractionDigits` digits after the point.
std::string positional(const Digits& d, int fractionDigits) {
  const auto digitAt = [&](int k) {
    return k >= 0 && k < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(k)] : '0';
  };
  std::string out = d.exponent < 0 ? "0" : "";
  for (int k = 0; k <= d.exponent; ++k) {
    out += digitAt(k);
  }
  if (fractionDigits > 0) {
    out += '.';
    for (int i = 1; i <= fractionDigits; ++i) {
      out += digitAt(d.exponent + i);
    }
  }
  return out;
}

std::optional<std::string> nonFiniteText(double v) {
  if (std::isnan(v)) {
    return "NaN";
  }
  if (std::isinf(v)) {
    return v > 0 ? "Infinity" : "-Infinity";
  }
  return std::nullopt;
}

std::string withSign(bool negative, const Digits& d, const std::string& body) {
  return negative && d.digits != "0" ? "-" + body : body;
}

}  // namespace

std::string decimal(long long v) { return fmt::format("{}", v); }

int roundHalfEven(double v) {
  const double below = std::floor(v);
  const double fraction = v - below;
  double rounded = below + 1;
  if (fraction < 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) == 0)) {
    rounded = below;
  }
  return static_cast<int>(rounded);
}

int roundUp(double v) { return static_cast<int>(std::ceil(v)); }

std::string twoDigits(double v) {
  const long long n = std::llround(v);
  return fmt::format("{}{:02}", n < 0 ? "-" : "", std::llabs(n));
}

std::string shortFloat(float v) {
  if (auto text = nonFiniteText(v)) {
    return *text;
  }
  Digits d = v == 0 ? Digits{"0", 0} : scientificDigits(std::abs(static_cast<double>(v)), 6);
  dropTrailingZeros(d);
  const int last = static_cast<int>(d.digits.size()) - 1;
  if (d.exponent >= -4 && d.exponent < 7) {
    return withSign(v < 0, d, positional(d, std::max(last - d.exponent, 0)));
  }
  std::string body(1, d.digits[0]);
  if (last > 0) {
    body += '.';
    body.append(d.digits, 1);
  }
  body += fmt::format("E{}{:02}", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return withSign(v < 0, d, body);
}

std::string fixed(double v, int decimals) {
  if (auto text = nonFiniteText(v)) {
    return *text;
  }
  decimals = std::max(decimals, 0);
  Digits d = v == 0 ? Digits{"0", 0} : scientificDigits(std::abs(v), std::nullopt);
  roundToDigits(d, d.exponent + 1 + decimals);
  return withSign(v < 0, d, positional(d, decimals));
}

}  // namespace iw::text
