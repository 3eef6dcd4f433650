/*
 * Fills two callbacks of the engine's MatchLinks with lambdas that look up the top bar or the
 * player at call time, so a call that finds none does nothing.
 */
#include "game/MatchLinksConnection.h"

#include "combat/CustomCharacterController.h"
#include "hud/TopBarGameplay.h"
#include "match/MatchLinks.h"

void connectMatchLinks(iw::Engine& engine) {
  MatchLinks& links = MatchLinks::of(engine);
  links.topBarShown = [](bool shown) {
    TopBarGameplay* bar = TopBarGameplay::Instance().get();
    if (!bar) return;
    if (shown) {
      bar->ShowTopBar();
    } else {
      bar->HideTopBar();
    }
  };
  links.switchPlayerWeapon = [](int weaponNumber) {
    if (auto* player = CustomCharacterController::instance.get()) player->SwitchUnlockedWeapons(weaponNumber);
  };
}
