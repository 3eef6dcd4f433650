#pragma once
// What a claimed daily reward is worth to the game: cash is added to the balance, any other unit
// names the profile key its amount is stored under; each claim reports "DailyReward_Day_<day>".
// Sits beside the kit's DailyRewards on the daily-reward dialog.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class DailyRewardClaim : public iw::Behaviour {
 public:
  void awake() override;

  // The hook the dialog calls for each claim.
  static void OnClaim(const std::string& unit, int amount, int day);

  static void reflect(iw::FieldList<DailyRewardClaim>&) {}
};
