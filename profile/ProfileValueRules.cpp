/*
 * Decides whether a stored profile value fits its key. find() looks the key up in a table of fixed
 * names and then tries to parse it as a composed one; problem() checks a value against the rule
 * found, type first and range second, and words the complaint. knownSpelling() searches the same
 * two sources without regard to letter case. The limits at the top feed both sources, so they must
 * follow the game's real number of maps, levels and talents.
 */
#include "profile/ProfileValueRules.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <limits>
#include <unordered_map>

namespace {

using Rule = ProfileValueRules::Rule;

constexpr unsigned kMaps = 4;
constexpr unsigned kLevels = 20;  // per map
constexpr unsigned kTalents = 6;
constexpr unsigned kTalentLevels = 4;
// A double holds every 32-bit int exactly, so comparing ints as doubles loses nothing at the ends
// of the range.
constexpr double kMostInt = std::numeric_limits<std::int32_t>::max();

constexpr Rule ints(double least, double most) { return {0, least, most}; }
constexpr Rule kFlag = ints(0, 1);
constexpr Rule kCount = ints(0, kMostInt);

const std::unordered_map<std::string_view, Rule>& fixedKeys() {
  // The map stores views, not copies, so its keys must be string literals or otherwise outlive it.
  static const std::unordered_map<std::string_view, Rule> kKeys{
      {"Cash", kCount},
      {"SelectMode", ints(0, 2)},
      {"SelectedEnvironment", ints(0, kMaps - 1)},
      {"Multiplayer_Status", kFlag},
      {"SelectedLevel", ints(0, kLevels)},  // the single-grid flow counts levels from 1
      {"CompletedLevels", ints(0, kLevels)},
      {"SelectedItem", kCount},
      {"Selected_Gun", kCount},
      {"TotalGernades", kCount},
      {"TotalMedicKits", kCount},
      {"FirstTime", kFlag},
      {"TeamMember", kCount},
      {"PriceIndex", kCount},
      {"CombatValue", kCount},
      {"FREE_CLAIM_1000", kFlag},
      {"InfiniteMode", {2, 0, 0}},
      {"Level_Num", ints(0, kLevels - 1)},
      {"Tutorial", kFlag},
      {"isPlayedFirstTimeKey", kFlag},
      {"SoundKey", kFlag},
      {"MusicKey", kFlag},
      {"Autoshoot", kFlag},
      {"TargetAssist", kFlag},
      {"touchsmooths", {1, 0, 3}},  // the settings slider's value times 3
      {"QualityLevel", ints(1, 3)},
      {"ScreenResolutionWidth", kCount},
      {"ScreenResolutionHeight", kCount},
      {"ScreenResolutionCounter", kCount},
      {"OriginalResolutionWidth", kCount},
      {"OriginalResolutionHeight", kCount},
      {"PreviousEnemyKills", kCount},
      {"PreviousFlagCaptured", kCount},
      {"Once", kFlag},
      {"OnlyOnce", kFlag},
      {"rated", kFlag},
  };
  return kKeys;
}

// Whether `text` is a number below `count` as composed keys write it: plain decimal, no sign, no
// leading zeros.
bool isIndex(std::string_view text, unsigned count) {
  unsigned number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Reaching the end of the text rejects "2x", and the last test rejects "03" but lets "0"
  // through. Empty text already fails in from_chars, so front() is not reached for it.
  return error == std::errc() && end == text.data() + text.size() && number < count &&
         (text.size() == 1 || text.front() != '0');
}

std::optional<Rule> composedKey(std::string_view key) {
  // The lambda names say where the number stands: prefixed() wants it before the text, as in
  // "2SelectedLevel", suffixed() after it, as in "OnceEnvironment2".
  const auto prefixed = [&](std::string_view suffix) {
    return key.ends_with(suffix) && isIndex(key.substr(0, key.size() - suffix.size()), kMaps);
  };
  const auto suffixed = [&](std::string_view prefix, unsigned count) {
    return key.starts_with(prefix) && isIndex(key.substr(prefix.size()), count);
  };
  if (prefixed("SelectedLevel")) return ints(0, kLevels - 1);
  if (prefixed("Complete_Level")) return ints(0, kLevels);
  if (suffixed("UnlockedEnvironment", kMaps) || suffixed("OnceEnvironment", kMaps)) return kFlag;
  constexpr std::string_view kTalent = "ItemUnlocked_", kTalentLevel = "_LvlNumber_";
  if (suffixed(kTalent, kTalents)) return kFlag;
  // The prefix ends and the suffix begins with an underscore, so "ItemUnlocked_LvlNumber_" matches
  // both by sharing one. The size test rejects it before the unsigned subtraction can wrap;
  // "ItemUnlocked_5_LvlNumber_" leaves "5".
  if (key.starts_with(kTalent) && key.ends_with(kTalentLevel) && key.size() > kTalent.size() + kTalentLevel.size() &&
      isIndex(key.substr(kTalent.size(), key.size() - kTalent.size() - kTalentLevel.size()), kTalents)) {
    return ints(0, kTalentLevels);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Rule> ProfileValueRules::find(std::string_view key) {
  const auto& fixed = fixedKeys();
  if (const auto found = fixed.find(key); found != fixed.end()) return found->second;
  return composedKey(key);
}

namespace {

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts are needed because tolower is undefined for a negative char.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// `key` with the parts that composed keys share (every letter of a composed key is in one of them)
// spelt as the game spells them.
std::string composedSpelling(std::string_view key) {
  static constexpr std::string_view kParts[] = {"SelectedLevel",   "Complete_Level", "UnlockedEnvironment",
                                                "OnceEnvironment", "ItemUnlocked_",  "_LvlNumber_"};
  std::string spelt(key);
  for (std::string_view part : kParts) {
    for (std::size_t at = 0; at + part.size() <= spelt.size(); ++at) {
      // The replacement has the same length, so positions stay valid: "2selectedlevel" becomes
      // "2SelectedLevel".
      if (sameLetters(std::string_view(spelt).substr(at, part.size()), part)) spelt.replace(at, part.size(), part);
    }
  }
  return spelt;
}

}  // namespace

std::optional<std::string> ProfileValueRules::knownSpelling(std::string_view key,
                                                            const std::set<std::string>& namedKeys) {
  if (find(key) || namedKeys.contains(std::string(key))) return std::nullopt;
  for (const auto& entry : fixedKeys()) {
    if (sameLetters(entry.first, key)) return std::string(entry.first);
  }
  for (const std::string& name : namedKeys) {
    if (sameLetters(name, key)) return name;
  }
  std::string composed = composedSpelling(key);
  // Respelling alone proves nothing: "9selectedlevel" becomes "9SelectedLevel", which names no map
  // and is refused here.
  if (composedKey(composed)) return composed;
  return std::nullopt;
}

// The type indexes the array without a bounds check, so it must be 0, 1 or 2.
const char* ProfileValueRules::typeName(const Rule& rule) {
  static constexpr const char* kNames[] = {"an int", "a float", "a string"};
  return kNames[rule.type];
}

std::optional<std::string> ProfileValueRules::problem(std::string_view key, const iw::PrefValue& value) {
  const std::optional<Rule> rule = find(key);
  if (!rule) return std::nullopt;
  if (value.index() != rule->type) {
    return fmt::format("\"{}\" holds {}, not {}", key, typeName(*rule), typeName({value.index(), 0, 0}));
  }
  double number = 0;
  if (const auto* whole = std::get_if<std::int32_t>(&value)) number = *whole;
  if (const auto* real = std::get_if<float>(&value)) number = *real;
  // Strings have no range and pass once the type matches. A NaN float fails both comparisons and
  // so is reported as a problem.
  if (rule->type == 2 || (number >= rule->least && number <= rule->most)) return std::nullopt;
  return fmt::format("\"{}\" holds {} from {} to {}, not {}", key, typeName(*rule), rule->least, rule->most, number);
}
