#include "kit/DailyRewards.h"

#include "engine/Engine.h"
#include "engine/prefs/PreferenceStore.h"

namespace iw::kit {
namespace {
constexpr const char* kDayKey = "DailyRewards_Day";
constexpr const char* kLastClaimKey = "DailyRewards_LastClaim";
}  // namespace

int DailyRewards::nextDay() const { return engine().prefs().getInt(kDayKey, 0) + 1; }

bool DailyRewards::canClaim(long today) const {
  if (rewards.empty()) return false;
  PreferenceStore& prefs = engine().prefs();
  return !prefs.hasKey(kLastClaimKey) || prefs.getInt(kLastClaimKey, 0) < today;
}

bool DailyRewards::claim(long today) {
  if (!canClaim(today)) return false;
  int day = nextDay();
  // After the last reward the schedule starts again from the first.
  const DailyReward& reward = rewards[static_cast<std::size_t>(day - 1) % rewards.size()];
  PreferenceStore& prefs = engine().prefs();
  prefs.setInt(kDayKey, day);
  prefs.setInt(kLastClaimKey, static_cast<std::int32_t>(today));
  std::vector<ClaimHook> hooks = hooks_;
  for (const ClaimHook& hook : hooks) hook(reward.unit, reward.amount, day);
  return true;
}

}  // namespace iw::kit
