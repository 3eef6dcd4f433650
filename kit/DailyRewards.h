#pragma once
// The daily-rewards kit: a list of rewards, one claimable per calendar day in order, the day's
// number counted from 1, and its dialog: one label per reward ("Day 3: 750 Cash", marked once
// claimed) and a claim button that can be pressed only while today's reward is waiting. A claim
// calls the claim hooks with the reward's unit, amount and day; what a claim is worth to the game
// is the hooks' business. The kit keeps its progress in the profile (ProfileKeys::DailyRewardsDay
// and DailyRewardsLastClaim).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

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
  // Today as days since the epoch in the player's time zone; replaceable so a test can set the date.
  static thread_local std::function<long()> calendarDay;

  std::vector<DailyReward> rewards;
  std::vector<Handle<Text>> dayTexts;  // one label per reward, in order
  Handle<Button> claimButton;

  void onEnable() override { refresh(); }

  void addClaimHook(ClaimHook hook) { hooks_.push_back(std::move(hook)); }
  // The day (from 1) the next claim would be, and whether it can be claimed on calendar day `today`
  // (days since the epoch, in the player's time zone).
  int nextDay() const;
  bool canClaim(long today) const;
  // Claims today's reward; returns false (and calls nothing) when it was claimed already today.
  bool claim(long today);
  // The claim button's handler: today's reward, then the dialog shows what is left.
  void Claim();
  // The labels and the claim button for today.
  void refresh();

  static void reflect(FieldList<DailyRewards>& f) {
    f.field("rewards", &DailyRewards::rewards)
        .field("dayTexts", &DailyRewards::dayTexts)
        .field("claimButton", &DailyRewards::claimButton)
        .method("Claim", &DailyRewards::Claim);
  }

 private:
  std::vector<ClaimHook> hooks_;
};

}  // namespace iw::kit
