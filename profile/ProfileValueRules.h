#pragma once
// The values the game can use under the profile keys it reads: each key's type and, for numbers, its
// range. A value outside them is one the game would misread (a float under "Cash" reads as 0) or
// could not act on (a map it does not have). Composed keys are known for the game's maps (0 to 3)
// and talents (0 to 5); any other key takes any value.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

class ProfileValueRules {
 public:
  struct Rule {
    std::size_t type;  // the PrefValue alternative: 0 int, 1 float, 2 string
    double least;      // numbers: the range, both ends included
    double most;
  };

  // The rule of a key the game reads; nothing for any other key.
  static std::optional<Rule> find(std::string_view key);
  // The spelling of a key the game reads (a ruled one or one of `namedKeys`) that differs from `key`
  // only in letter case, or nothing (also when `key` is spelt exactly so).
  static std::optional<std::string> knownSpelling(std::string_view key, const std::set<std::string>& namedKeys = {});
  // "an int", "a float" or "a string".
  static const char* typeName(const Rule& rule);
  // Why the game cannot use `value` under `key` (naming both); nothing when it can.
  static std::optional<std::string> problem(std::string_view key, const iw::PrefValue& value);
};
