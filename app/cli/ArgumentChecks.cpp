/*
 * Turns the text of a command-line value into either an empty string, which CLI11 takes as
 * accepted, or a sentence saying what is wrong. Each number check reads the text with
 * std::from_chars and looks at the error code and at where reading stopped. Nothing is converted
 * or stored here; the text stays as given.
 */
#include "app/cli/ArgumentChecks.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <cmath>

namespace iw::app {
namespace {

// On failure `value` keeps what the caller put there. Leading spaces and a plus sign are not
// skipped.
template <class T>
std::from_chars_result parse(const std::string& text, T& value) {
  return std::from_chars(text.data(), text.data() + text.size(), value);
}

// An empty text counts as whole too, so accepting a value also takes a look at the error code.
bool whole(const std::from_chars_result& result, const std::string& text) {
  return result.ptr == text.data() + text.size();
}

// A number that is not whole ("2.5") reads differently from no number at all ("abc").
std::string notWhole(const std::string& text) {
  double number = 0.0;
  // "inf" and "nan" parse as doubles; the finite test makes them read as no number.
  if (whole(parse(text, number), text) && std::isfinite(number)) return fmt::format("{} is not a whole number", text);
  return fmt::format("\"{}\" is not a number", text);
}

}  // namespace

CLI::Validator wholeNumber(std::int64_t lo, std::int64_t hi) {
  return CLI::Validator(
      [lo, hi](std::string& text) -> std::string {
        std::int64_t value = 0;
        std::from_chars_result result = parse(text, value);
        // With 0 to 3, "7" is refused here, while "2.5" stops at the point and goes on to
        // notWhole.
        if (result.ec == std::errc::result_out_of_range || (whole(result, text) && (value < lo || value > hi))) {
          return fmt::format("must be {} to {}, not {}", lo, hi, text);
        }
        return result.ec == std::errc{} && whole(result, text) ? std::string() : notWhole(text);
      },
      "");
}

CLI::Validator seedNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        std::uint64_t value = 0;
        std::from_chars_result result = parse(text, value);
        if (result.ec == std::errc::result_out_of_range) return fmt::format("{} is too large for a seed", text);
        if (result.ec == std::errc{} && whole(result, text)) return {};
        std::int64_t negative = 0;
        // The unsigned parse rejects a minus sign, so "-5" is read again as signed.
        if (whole(parse(text, negative), text)) return fmt::format("a seed is 0 or more, not {}", text);
        return notWhole(text);
      },
      "");
}

namespace {

CLI::Validator seconds(bool zeroAllowed) {
  return CLI::Validator(
      [zeroAllowed](std::string& text) -> std::string {
        double value = 0.0;
        std::from_chars_result result = parse(text, value);
        if (result.ec == std::errc::result_out_of_range) return fmt::format("{} is too large", text);
        if (result.ec != std::errc{} || !whole(result, text) || !std::isfinite(value)) {
          return fmt::format("\"{}\" is not a number", text);
        }
        if (zeroAllowed) return value >= 0.0 ? std::string() : fmt::format("must be 0 or more, not {}", text);
        return value > 0.0 ? std::string() : fmt::format("must be more than 0, not {}", text);
      },
      "");
}

}  // namespace

CLI::Validator positiveSeconds() { return seconds(false); }

CLI::Validator nonNegativeSeconds() { return seconds(true); }

CLI::Validator oneOf(std::vector<std::string> names) {
  // Joined before the lambda moves `names` away.
  std::string list = fmt::format("{}", fmt::join(names, ", "));
  return CLI::Validator(
      [names = std::move(names), list](std::string& text) -> std::string {
        for (const std::string& name : names) {
          if (text == name) return {};
        }
        return fmt::format("\"{}\" is not one of {}", text, list);
      },
      "");
}

}  // namespace iw::app
