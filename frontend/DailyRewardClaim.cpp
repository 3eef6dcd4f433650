/*
 * Registers a static hook with the DailyRewards on the same object, which turns each claim into a
 * profile change, a refreshed top bar, an engine note and an analytics event.
 */
#include "frontend/DailyRewardClaim.h"

#include "analytics/OrbelAnalyticsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "hud/TopBarGameplay.h"
#include "kit/DailyRewards.h"
#include "profile/GameConfiguration.h"

void DailyRewardClaim::awake() {
  auto* rewards = gameObject().getComponent<iw::kit::DailyRewards>();
  if (!rewards) {
    iw::logError("DailyRewardClaim: no DailyRewards on " + gameObject().name() + ", claims pay nothing");
    return;
  }
  // The hook is static and holds no pointer to this component.
  rewards->addClaimHook(&DailyRewardClaim::OnClaim);
}

void DailyRewardClaim::OnClaim(const std::string& unit, int amount, int day) {
  if (unit == GameConfiguration::CashKey) {
    GameConfiguration::SetTotalCash(GameConfiguration::GetTotalCash() + amount);
  } else {
    GameConfiguration::SetIntegerKeyValue(unit, amount);
  }
  if (auto topBar = TopBarGameplay::Instance()) topBar->RefreshTotalCoinsTxt();
  std::string event = "DailyReward_Day_" + std::to_string(day);
  // With no component at hand, the engine comes from Engine::current(). Day 3 paying 500 notes
  // "DailyReward_Day_3 500".
  iw::Engine::current().note("claimed", event + " " + std::to_string(amount));
  OrbelAnalyticsManager::Log(event);
}
