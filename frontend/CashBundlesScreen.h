#pragma once
// The coin-bundle screen with its one-time free cash claim. One object, surviving every scene load;
// opened from the main menu's store button, the top bar's plus button and the consumables screen.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Button.h"

class CashBundlesScreen : public iw::Behaviour {
 public:
  static thread_local iw::Handle<CashBundlesScreen> _instance;
  static constexpr int kFreeClaimCash = 1000;

  iw::Handle<iw::GameObject> _UIRoot;
  iw::Handle<iw::Button> _ClaimFreeBtn;

  void awake() override;
  void start() override;

  // Shows the registered screen; nothing when there is none.
  static void Open() {
    if (_instance) _instance->ShowCashBundleScreen();
  }

  void ShowCashBundleScreen();
  void HideCashBundleScreen();
  void ClaimFreeBtnClick();

  static void reflect(iw::FieldList<CashBundlesScreen>& f) {
    f.field("_UIRoot", &CashBundlesScreen::_UIRoot, iw::kFieldRequired)
        .field("_ClaimFreeBtn", &CashBundlesScreen::_ClaimFreeBtn, iw::kFieldRequired)
        .method("ShowCashBundleScreen", &CashBundlesScreen::ShowCashBundleScreen)
        .method("HideCashBundleScreen", &CashBundlesScreen::HideCashBundleScreen)
        .method("ClaimFreeBtnClick", &CashBundlesScreen::ClaimFreeBtnClick);
  }
};
