/*
 * Moves the shared RemainingEnemies by one according to the stored mode string; with no counter,
 * or any other string, nothing changes.
 */
#include "match/DecreaseEnemyCounter.h"

#include <string>

#include "match/EnemyCounter.h"
#include "profile/GameConfiguration.h"

void DecreaseEnemyCounter::DecreaseCounter() {
  EnemyCounter* counter = EnemyCounter::instance.get();
  if (!counter) return;
  std::string infinite = GameConfiguration::GetStringKeyValue(EnemyCounter::kInfiniteModeKey);
  if (infinite == "No") {
    counter->RemainingEnemies -= 1;
  } else if (infinite == "Yes") {
    counter->RemainingEnemies += 1;
  }
}
