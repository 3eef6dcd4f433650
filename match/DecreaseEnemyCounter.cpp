/*
 * Changes the shared enemy count by one, signed by the match record's infinite flag; an unset flag
 * or a missing counter leaves it alone.
 */
#include "match/DecreaseEnemyCounter.h"

#include <optional>

#include "kit/MatchRecord.h"
#include "match/EnemyCounter.h"

void DecreaseEnemyCounter::DecreaseCounter() {
  EnemyCounter* counter = EnemyCounter::instance.get();
  if (!counter) return;
  const std::optional<bool> infinite = iw::kit::MatchRecord::of(engine()).infiniteRun();
  if (infinite == false) {
    counter->RemainingEnemies -= 1;
  } else if (infinite == true) {
    counter->RemainingEnemies += 1;
  }
}
