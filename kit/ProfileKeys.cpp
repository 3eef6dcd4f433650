/*
 * Forwards each key to the preference store under its own name and default, and builds the talent
 * keys from shared parts.
 */
#include "kit/ProfileKeys.h"

#include "engine/prefs/PreferenceStore.h"

namespace iw::kit {

int ProfileKey::read(const PreferenceStore& prefs) const { return prefs.getInt(name, fallback); }
void ProfileKey::write(PreferenceStore& prefs, int value) const { prefs.setInt(name, value); }
void ProfileKey::add(PreferenceStore& prefs, int amount) const { prefs.addInt(name, amount); }

std::string ProfileKeys::talentUnlockedKey(int talent) {
  return std::string(kTalentUnlockedPrefix) + std::to_string(talent);
}

// Extends the unlocked key, so talent 2 gives "ItemUnlocked_2_LvlNumber_" and a changed prefix
// moves both.
std::string ProfileKeys::talentLevelKey(int talent) {
  return talentUnlockedKey(talent) + std::string(kTalentLevelSuffix);
}

int ProfileKeys::talentLevel(const PreferenceStore& prefs, int talent) {
  return prefs.getInt(talentLevelKey(talent), 0);
}

}  // namespace iw::kit
