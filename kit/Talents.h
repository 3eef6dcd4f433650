#pragma once
// What the bought talent levels do to the kit's player and weapons. Levels are read from the profile
// (ProfileKeys::talentLevel: 0 when not bought, else 1 to 4).
namespace iw {
class PreferenceStore;
}

namespace iw::kit {

struct TalentEffects {
  float extraHitPoints = 0.0f;   // talent 0: +15 / +30 / +45 / +60
  int extraAmmo = 0;             // talent 2: +15 / +30 / +45 / +60 on ammunition and its maximum
  float fireIntervalCut = 0.0f;  // talent 3: -0.01 / -0.015 / -0.03 / -0.09 s between shots
  float reloadTimeCut = 0.0f;    // talent 4: -0.5 / -1.0 / -1.5 / -2.0 s of reload time

  static TalentEffects fromProfile(const PreferenceStore& prefs);
  static TalentEffects forLevels(int health, int ammo, int fire, int reload);
};

}  // namespace iw::kit
