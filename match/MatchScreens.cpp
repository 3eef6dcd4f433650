/*
 * Reads the menu's starting point from class-wide state and reaches the match through its
 * instances, so both calls can be made while no match object exists.
 */
#include "match/MatchScreens.h"

#include "engine/ui/Image.h"
#include "match/EnemyCounter.h"
#include "match/GameStat.h"

bool MatchScreens::menuOpensOnLevelSelection() { return GameStat::DummyVar == 1; }

void MatchScreens::shopClosed() {
  if (EnemyCounter* counter = EnemyCounter::instance.get()) counter->isMedicKit = true;
  if (GameStat* stat = GameStat::instance.get()) {
    iw::show(stat->playerCanvas, true);
    iw::show(stat->miniMapCanvas, true);
    if (stat->playerCrossHairImage) stat->playerCrossHairImage->setEnabled(true);
  }
}
