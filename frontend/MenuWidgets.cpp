/*
 * Saves the reduced balance first, so the top bar's refresh comes after the change.
 */
#include "frontend/MenuWidgets.h"

#include "hud/TopBarGameplay.h"
#include "profile/GameConfiguration.h"

void MenuWidgets::spend(int cash, int price) {
  GameConfiguration::SetTotalCash(cash - price);
  if (auto topBar = TopBarGameplay::Instance()) topBar->RefreshTotalCoinsTxt();
}
