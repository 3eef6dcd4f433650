/*
 * Points the HUD's links at front-end functions.
 */
#include "frontend/FrontEndLinksConnection.h"

#include "frontend/CashBundlesScreen.h"
#include "frontend/NewLevelSelection.h"
#include "frontend/SettingsPanel.h"
#include "hud/FrontEndLinks.h"

void connectFrontEndLinks(iw::Engine& engine) {
  FrontEndLinks& links = FrontEndLinks::of(engine);
  links.openSettings = SettingsPanel::Open;
  links.openCashBundles = CashBundlesScreen::Open;
  // The flag is read at each call, so the HUD sees its present value, not the one at connection.
  links.trialPlay = [] { return NewLevelSelection::tryAnyLvlTrial; };
}
