#pragma once
// The daily-rewards kit: a list of rewards, one claimable per calendar day in order, the day's
// number counted from 1. A claim calls the claim hooks with the reward's unit, amount and day; what
// a claim is worth to the game is the hooks' business. The kit keeps its progress in the profile
// (ProfileKeys::DailyRewardsDay and DailyRewardsLastClaim).
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/FieldCodecs.h"

namespace iw::kit {

struct DailyReward {
  std::string unit;  // "Cash", or the profile key the amount goes to
  int amount = 0;
  static void reflect(FieldList<DailyReward>& f) {
    f.field("unit", &DailyReward::unit).field("amount", &DailyReward::amount);
  }
};

class DailyRewards : public Behaviour {
 public:
  using ClaimHook = std::function<void(const std::string& unit, int amount, int day)>;

  std::vector<DailyReward> rewards;

  void addClaimHook(ClaimHook hook) { hooks_.push_back(std::move(hook)); }
  // The day (from 1) the next claim would be, and whether it can be claimed on calendar day `today`
  // (days since the epoch, in the player's time zone).
  int nextDay() const;
  bool canClaim(long today) const;
  // Claims today's reward; returns false (and calls nothing) when it was claimed already today.
  bool claim(long today);

  static void reflect(FieldList<DailyRewards>& f) { f.field("rewards", &DailyRewards::rewards); }

 private:
  std::vector<ClaimHook> hooks_;
};

}  // namespace iw::kit
