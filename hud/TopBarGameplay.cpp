/*
 * Runs the one top bar and passes its presses to the front end, the scene loader or the platform.
 * The cash label is a copy, written on enable or when RefreshTotalCoinsTxt is called, so it does
 * not follow later changes by itself. Exit swaps the bar root for the confirmation panel, and No
 * swaps them back.
 */
#include "hud/TopBarGameplay.h"

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/SingleInstance.h"
#include "engine/platform/Application.h"
#include "hud/FrontEndLinks.h"
#include "profile/GameConfiguration.h"

thread_local iw::Handle<TopBarGameplay> TopBarGameplay::_instance;

namespace {
// Empties the handle on a class state reset, so no earlier bar stays registered.
const bool kReset = iw::registerClassStateReset([] { TopBarGameplay::_instance = {}; });

using iw::show;
}  // namespace

void TopBarGameplay::awake() {
  // A copy that loses the claim is not marked to survive scene loads.
  if (iw::claimSingleInstance(_instance, *this)) engine().markSurviveSceneLoads(gameObject());
}

void TopBarGameplay::onEnable() { RefreshTotalCoinsTxt(); }

void TopBarGameplay::ShowTopBar() { show(_UIRoot, true); }

void TopBarGameplay::HideTopBar() { show(_UIRoot, false); }

void TopBarGameplay::HideExitBtn() { show(_ExitBtn, false); }

void TopBarGameplay::RefreshTotalCoinsTxt() {
  if (_TextCoinsTOtal) _TextCoinsTOtal->text = std::to_string(GameConfiguration::GetTotalCash());
}

void TopBarGameplay::OpenSettingPanel() { FrontEndLinks::of(engine()).showSettings(); }

void TopBarGameplay::OpenMainMenu() {
  engine().releaseMemory();
  engine().loadScene(_sceneName);
}

void TopBarGameplay::OpenMoreGames() { engine().application().openURL(_MoreGamesLink); }

void TopBarGameplay::CashPlusBtnClick() { FrontEndLinks::of(engine()).showCashBundles(); }

void TopBarGameplay::ExitBtnClick() {
  show(_ExitPanel, true);
  show(_UIRoot, false);
}

void TopBarGameplay::OnExitYes() { engine().application().quit(); }

void TopBarGameplay::OnExitNO() {
  show(_ExitPanel, false);
  show(_UIRoot, true);
}
