#pragma once
// Checks of command-line values that say what is wrong in plain words: "abc" is not a number, 7 is
// past the range, and the range is written as people write it (no type names, no giant bounds).
#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace iw::app {

// A whole number from `lo` to `hi`.
CLI::Validator wholeNumber(std::int64_t lo, std::int64_t hi);
// Any whole number a 64-bit seed holds.
CLI::Validator seedNumber();
// A finite number of seconds above 0.
CLI::Validator positiveSeconds();
// A finite number of seconds, 0 or more.
CLI::Validator nonNegativeSeconds();
// One of `names`.
CLI::Validator oneOf(std::vector<std::string> names);

}  // namespace iw::app
