#include "kit/DailyRewards.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/ProfileKeys.h"

namespace iw::kit {
int DailyRewards::nextDay() const {
  // A day count that cannot go on (negative, or at the largest number) starts the schedule over.
  int stored = ProfileKeys::DailyRewardsDay.read(engine().prefs());
  return stored >= 0 && stored < std::numeric_limits<int>::max() ? stored + 1 : 1;
}

bool DailyRewards::canClaim(long today) const {
  if (rewards.empty()) return false;
  PreferenceStore& prefs = engine().prefs();
  const ProfileKey& last = ProfileKeys::DailyRewardsLastClaim;
  return !prefs.hasKey(last.name) || last.read(prefs) < today;
}

bool DailyRewards::claim(long today) {
  if (!canClaim(today)) return false;
  int day = nextDay();
  // After the last reward the schedule starts again from the first.
  const DailyReward& reward = rewards[static_cast<std::size_t>(day - 1) % rewards.size()];
  PreferenceStore& prefs = engine().prefs();
  ProfileKeys::DailyRewardsDay.write(prefs, day);
  ProfileKeys::DailyRewardsLastClaim.write(prefs, static_cast<int>(today));
  std::vector<ClaimHook> hooks = hooks_;
  for (const ClaimHook& hook : hooks) hook(reward.unit, reward.amount, day);
  return true;
}

}  // namespace iw::kit
