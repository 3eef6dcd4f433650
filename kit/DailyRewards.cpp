#include "kit/DailyRewards.h"

#include <chrono>
#include <ctime>
#include <limits>

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/ProfileKeys.h"

namespace iw::kit {
namespace {

long localDaysSinceEpoch() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The local calendar date, counted as if it were a date in UTC.
  return static_cast<long>(timegm(&local) / (24L * 60 * 60));
}

const bool kReset = registerClassStateReset([] { DailyRewards::calendarDay = localDaysSinceEpoch; });

}  // namespace

thread_local std::function<long()> DailyRewards::calendarDay = localDaysSinceEpoch;

int DailyRewards::nextDay() const {
  // A day count that cannot go on (negative, or at the largest number) starts the schedule over.
  int stored = ProfileKeys::DailyRewardsDay.read(engine().prefs());
  return stored >= 0 && stored < std::numeric_limits<int>::max() ? stored + 1 : 1;
}

bool DailyRewards::canClaim(long today) const {
  if (rewards.empty()) return false;
  PreferenceStore& prefs = engine().prefs();
  const ProfileKey& last = ProfileKeys::DailyRewardsLastClaim;
  // A last claim on day 20000 allows 20001, but neither 20000 nor an earlier date.
  return !prefs.hasKey(last.name) || last.read(prefs) < today;
}

bool DailyRewards::claim(long today) {
  if (!canClaim(today)) return false;
  // With 7 rewards, day 8 gives index 7 % 7 = 0.
  int day = nextDay();
  // After the last reward the schedule starts again from the first.
  const DailyReward& reward = rewards[static_cast<std::size_t>(day - 1) % rewards.size()];
  PreferenceStore& prefs = engine().prefs();
  // Progress is written before the hooks run, so a hook that claims again for the same day gets
  // false.
  ProfileKeys::DailyRewardsDay.write(prefs, day);
  ProfileKeys::DailyRewardsLastClaim.write(prefs, static_cast<int>(today));
  std::vector<ClaimHook> hooks = hooks_;
  for (const ClaimHook& hook : hooks) hook(reward.unit, reward.amount, day);
  return true;
}

void DailyRewards::Claim() {
  claim(calendarDay());
  refresh();
}

void DailyRewards::refresh() {
  // The labels show the schedule's current round: days already claimed in it are marked.
  std::size_t count = rewards.size();
  std::size_t claimed = count == 0 ? 0 : static_cast<std::size_t>(nextDay() - 1) % count;
  for (std::size_t d = 0; d < dayTexts.size() && d < count; ++d) {
    if (!dayTexts[d]) continue;
    const DailyReward& reward = rewards[d];
    dayTexts[d]->text = "Day " + std::to_string(d + 1) + ": " + std::to_string(reward.amount) + " " + reward.unit +
                        (d < claimed ? " (claimed)" : "");
  }
  if (claimButton) claimButton->interactable = canClaim(calendarDay());
}

}  // namespace iw::kit
