/*
 * Stores the reduced balance before anything else, so the purchase note, which reads the total
 * back from the profile, reports the balance after payment.
 */
#include "frontend/MenuWidgets.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "hud/TopBarGameplay.h"
#include "profile/GameConfiguration.h"

void MenuWidgets::spend(int cash, int price, const std::string& item) {
  GameConfiguration::SetTotalCash(cash - price);
  if (auto topBar = TopBarGameplay::Instance()) topBar->RefreshTotalCoinsTxt();
  iw::Engine::current().note(
      "bought", fmt::format("{} price={} cash={}->{}", item, price, cash, GameConfiguration::GetTotalCash()));
}
