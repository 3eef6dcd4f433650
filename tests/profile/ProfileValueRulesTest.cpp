// Which values the game can use under the keys it reads, composed keys included.
#include <gmock/gmock.h>

#include "profile/ProfileValueRules.h"

namespace {

using iw::PrefValue;
using ::testing::HasSubstr;

TEST(ProfileValueRulesTest, KnownKeysTakeTheirTypeAndRangeOthersTakeAnything) {
  struct Case {
    const char* key;
    PrefValue value;
    bool usable;
  };
  const Case cases[] = {
      {"Cash", 0, true},
      {"Cash", 2147483647, true},
      {"Cash", -1, false},
      {"Cash", 5000.0f, false},
      {"SelectedEnvironment", 3, true},
      {"SelectedEnvironment", 4, false},
      {"SelectMode", 2, true},
      {"SelectMode", 3, false},
      {"Tutorial", 2, false},
      {"InfiniteMode", std::string("Yes"), true},
      {"InfiniteMode", 1, false},
      {"touchsmooths", 3.0f, true},
      {"touchsmooths", -0.5f, false},
      {"touchsmooths", std::numeric_limits<float>::quiet_NaN(), false},
      {"QualityLevel", 0, false},
      // Composed keys, for the game's maps 0 to 3 and talents 0 to 5.
      {"3SelectedLevel", 19, true},
      {"3SelectedLevel", 20, false},
      {"0Complete_Level", 20, true},
      {"0Complete_Level", 21, false},
      {"UnlockedEnvironment2", 2, false},
      {"OnceEnvironment0", 1, true},
      {"ItemUnlocked_5", 1, true},
      {"ItemUnlocked_5", -1, false},
      {"ItemUnlocked_3_LvlNumber_", 4, true},
      {"ItemUnlocked_3_LvlNumber_", 5, false},
      // Not keys the game reads: no such map or talent, a leading zero, a sign, nothing around the number.
      {"4SelectedLevel", -1, true},
      {"01SelectedLevel", -1, true},
      {"-1SelectedLevel", -1, true},
      {"SelectedLevel7", -1, true},
      {"ItemUnlocked_6", 9, true},
      {"ItemUnlocked__LvlNumber_", 9, true},
      {"UnlockedEnvironment", 9, true},
      {"cash", 5000.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value.index()));
    const std::optional<std::string> problem = ProfileValueRules::problem(c.key, c.value);
    EXPECT_EQ(!problem, c.usable) << problem.value_or("usable");
    if (problem) {
      EXPECT_THAT(*problem, HasSubstr("\"" + std::string(c.key) + "\""));
    }
  }
}

}  // namespace

namespace {

TEST(ProfileValueRulesTest, AKeyThatDiffersOnlyInCaseHasTheGamesSpelling) {
  const std::pair<const char*, const char*> cases[] = {
      {"cash", "Cash"},
      {"CASH", "Cash"},
      {"selectedenvironment", "SelectedEnvironment"},
      {"2selectedlevel", "2SelectedLevel"},
      {"0COMPLETE_LEVEL", "0Complete_Level"},
      {"unlockedenvironment3", "UnlockedEnvironment3"},
      {"itemunlocked_5_lvlnumber_", "ItemUnlocked_5_LvlNumber_"},
      {"Cash", nullptr},            // spelt right
      {"cashes", nullptr},          // no key the game reads
      {"9selectedlevel", nullptr},  // no map 9
  };
  for (const auto& [key, spelling] : cases) {
    SCOPED_TRACE(key);
    EXPECT_EQ(ProfileValueRules::knownSpelling(key), spelling ? std::optional<std::string>(spelling) : std::nullopt);
  }
}

}  // namespace
