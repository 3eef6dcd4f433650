/*
 * Shows and hides the bundle screen and pays out the free cash once. The profile flag
 * KEY_FREE_CLAIM_1000 is the lasting record of the claim: start() reads it to grey out the button,
 * and the click handler tests it before paying and sets it afterwards. Other screens reach the one
 * registered object through _instance.
 */
#include "frontend/CashBundlesScreen.h"

#include <algorithm>

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/SingleInstance.h"
#include "hud/TopBarGameplay.h"
#include "profile/GameConfiguration.h"
#include "startup/GenericPopup.h"
#include "startup/OrbelSoundManager.h"

thread_local iw::Handle<CashBundlesScreen> CashBundlesScreen::_instance;

namespace {
// A namespace constant, so the reset is registered during static initialisation.
const bool kReset = iw::registerClassStateReset([] { CashBundlesScreen::_instance = {}; });

bool freeCashClaimed() { return GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_FREE_CLAIM_1000, 0) != 0; }
}  // namespace

void CashBundlesScreen::awake() {
  // A copy that fails to claim the instance leaves before it is marked to survive scene loads.
  if (!iw::claimSingleInstance(_instance, *this)) return;
  engine().markSurviveSceneLoads(gameObject());
}

void CashBundlesScreen::start() {
  if (GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_FREE_CLAIM_1000, 0) == 1) {
    _ClaimFreeBtn->interactable = false;
    if (auto topBar = TopBarGameplay::Instance()) topBar->RefreshTotalCoinsTxt();
  }
}

void CashBundlesScreen::ShowCashBundleScreen() {
  OrbelSoundManager::Click();
  _UIRoot->setActive(true);
  // Drawn just below the top bar, so the bar's cash stays in front of the bundles.
  if (auto topBar = TopBarGameplay::Instance()) {
    // A bar at index 5 puts this screen at 4; the clamp stops a bar at 0 from giving -1.
    transform().setSiblingIndex(std::max(0, topBar->transform().siblingIndex() - 1));
  }
}

void CashBundlesScreen::HideCashBundleScreen() {
  OrbelSoundManager::Click();
  _UIRoot->setActive(false);
}

void CashBundlesScreen::ClaimFreeBtnClick() {
  OrbelSoundManager::Click();
  // Tested before any cash moves, so a repeated click pays nothing.
  if (freeCashClaimed()) return;
  GameConfiguration::SetTotalCash(GameConfiguration::GetTotalCash() + kFreeClaimCash);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::KEY_FREE_CLAIM_1000, 1);
  if (auto topBar = TopBarGameplay::Instance()) topBar->RefreshTotalCoinsTxt();
  _ClaimFreeBtn->interactable = false;
  engine().note("claimed", "FreeCash " + std::to_string(kFreeClaimCash));
  if (auto popup = GenericPopup::Instance()) popup->SetMessageText("Success", " 1000 Free Cash.!");
}
