/*
 * Turns stored talent levels into bonuses by table lookup, where level 0 maps to no bonus.
 */
#include "kit/Talents.h"

#include <algorithm>

#include "engine/prefs/PreferenceStore.h"
#include "kit/ProfileKeys.h"

namespace iw::kit {
namespace {
int levelOf(const PreferenceStore& prefs, int talent) {
  return std::clamp(ProfileKeys::talentLevel(prefs, talent), 0, 4);
}
}  // namespace

TalentEffects TalentEffects::forLevels(int health, int ammo, int fire, int reload) {
  static constexpr float kHitPoints[] = {0, 15, 30, 45, 60};
  static constexpr int kAmmo[] = {0, 15, 30, 45, 60};
  static constexpr float kFire[] = {0, 0.01f, 0.015f, 0.03f, 0.09f};
  static constexpr float kReload[] = {0, 0.5f, 1.0f, 1.5f, 2.0f};
  // Clamps here too, because forLevels is public and its callers may pass unchecked levels: 7
  // reads entry 4 and -1 reads entry 0, so the index stays inside the five-entry tables.
  auto at = [](int level) { return static_cast<std::size_t>(std::clamp(level, 0, 4)); };
  return {kHitPoints[at(health)], kAmmo[at(ammo)], kFire[at(fire)], kReload[at(reload)]};
}

TalentEffects TalentEffects::fromProfile(const PreferenceStore& prefs) {
  return forLevels(levelOf(prefs, 0), levelOf(prefs, 2), levelOf(prefs, 3), levelOf(prefs, 4));
}

}  // namespace iw::kit
