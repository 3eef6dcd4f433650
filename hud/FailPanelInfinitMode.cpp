/*
 * Takes this run's kills and flags from the live enemy counter and player, then branches on the
 * stored Once key: 0 means no panel has finished its first pass, 1 means one has. Results pass
 * from one run to the next through GameConfiguration's integer keys.
 */
#include "hud/FailPanelInfinitMode.h"

#include "analytics/OrbelAnalyticsManager.h"
#include "combat/CustomCharacterController.h"
#include "engine/core/TextFormat.h"
#include "match/EnemyCounter.h"
#include "profile/GameConfiguration.h"

namespace {
void write(const iw::Handle<iw::Text>& label, int value) {
  // The labels are not marked required in reflect, so an unset one is skipped.
  if (label) label->text = iw::text::decimal(value);
}
int stored(const std::string& key) { return GameConfiguration::GetIntegerKeyValue(key, 0); }
}  // namespace

void FailPanelInfinitMode::start() {
  // A missing counter or player counts as 0.
  const int kills = EnemyCounter::instance ? EnemyCounter::instance->RemainingEnemies : 0;
  const int flags = CustomCharacterController::instance ? CustomCharacterController::instance->flagCapturedNumbers : 0;
  const int once = stored(GameConfiguration::OnceKey);
  if (once == 0) {
    previousEnemyKills = currentEnemyKills = kills;
    previousFlagCaptured = currentFlagCaptured = flags;
    RefreshTexts();
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::PreviousEnemyKillsKey, previousEnemyKills);
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::PreviousFlagCapturedKey, previousFlagCaptured);
    // Stored after both results, so a first pass cut short before this line is taken as the first
    // again. With a value other than 0 or 1 neither branch runs.
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::OnceKey, 1);
    Report();
  } else if (once == 1) {
    currentEnemyKills = kills;
    currentFlagCaptured = flags;
    Report();
    // Each refresh shows what is stored at that moment, so the flags' refresh shows the kills just stored.
    if (previousEnemyKills < currentEnemyKills) {
      RefreshTexts();
      GameConfiguration::SetIntegerKeyValue(GameConfiguration::PreviousEnemyKillsKey, currentEnemyKills);
    }
    if (previousFlagCaptured < currentFlagCaptured) {
      RefreshTexts();
      GameConfiguration::SetIntegerKeyValue(GameConfiguration::PreviousFlagCapturedKey, currentFlagCaptured);
    }
  }
}

void FailPanelInfinitMode::RefreshTexts() {
  // The earlier run's labels read the store, this run's read the members, so the caller's order of
  // storing and refreshing decides what appears.
  write(previousEnemyKillsText, stored(GameConfiguration::PreviousEnemyKillsKey));
  write(currentEnemyKillsText, currentEnemyKills);
  write(previousFlagsCapturedText, stored(GameConfiguration::PreviousFlagCapturedKey));
  write(currentFlagsCapturedText, currentFlagCaptured);
}

void FailPanelInfinitMode::Report() const {
  OrbelAnalyticsManager::Log("Infinite Mode Level Total Flags Captured: " + std::to_string(currentFlagCaptured));
  OrbelAnalyticsManager::Log("Infinite Mode Level Total Enemies Killed: " + std::to_string(currentEnemyKills));
}
