#pragma once
// The profile keys the kit reads and writes, each with the value a missing key reads as. The
// game's profile (GameConfiguration) defines its key fields and their defaults from these, so the
// kit and the game read one name with one default.
#include <string>
#include <string_view>

namespace iw {
class PreferenceStore;
}

namespace iw::kit {

// An integer profile key and what it reads as while missing.
struct ProfileKey {
  std::string_view name;
  int fallback = 0;

  int read(const PreferenceStore& prefs) const;
  void write(PreferenceStore& prefs, int value) const;
  // Adds `amount`, stopping at the ends of the int range.
  void add(PreferenceStore& prefs, int amount) const;
};

struct ProfileKeys {
  static constexpr ProfileKey Cash{"Cash", 0};
  static constexpr ProfileKey SelectMode{"SelectMode", 0};     // the chosen GameMode's number
  static constexpr ProfileKey SelectedGun{"Selected_Gun", 0};  // the weapon number taken at match start
  static constexpr ProfileKey TotalGrenades{"TotalGernades", 0};
  static constexpr ProfileKey Sound{"SoundKey", 0};             // 1: sound effects on
  static constexpr ProfileKey AutoFire{"Autoshoot", 1};         // 1: automatic fire on
  static constexpr ProfileKey TargetAssist{"TargetAssist", 0};  // 1: aim assistance on
  // The daily rewards: the day of the schedule claimed last, and the calendar day (days since the
  // epoch) of that claim.
  static constexpr ProfileKey DailyRewardsDay{"DailyRewards_Day", 0};
  static constexpr ProfileKey DailyRewardsLastClaim{"DailyRewards_LastClaim", 0};

  // Talent t (0 to 5): "ItemUnlocked_" + t is 1 once bought, "ItemUnlocked_" + t + "_LvlNumber_"
  // holds its level (1 to 4; 0 while not bought).
  static constexpr std::string_view kTalentUnlockedPrefix = "ItemUnlocked_";
  static constexpr std::string_view kTalentLevelSuffix = "_LvlNumber_";
  static std::string talentUnlockedKey(int talent);
  static std::string talentLevelKey(int talent);
  static int talentLevel(const PreferenceStore& prefs, int talent);
};

}  // namespace iw::kit
