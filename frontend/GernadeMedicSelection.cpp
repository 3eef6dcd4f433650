/*
 * Runs a two-page shop in which showPage() redraws the screen for one item and records it in
 * currentItemIndex, and BuyItem() sells whatever that index names. The stock lives in the profile:
 * onEnable() copies it into totalGernade and totalMedic, and a purchase goes through addOne(),
 * which moves profile, copy and label together. Back() and Next() both close the screen, one
 * towards the weapon shop or the match, the other towards the loading screen.
 */
#include "frontend/GernadeMedicSelection.h"

#include "analytics/OrbelAnalyticsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/TextFormat.h"
#include "frontend/CashBundlesScreen.h"
#include "frontend/MainMenuController.h"
#include "frontend/MenuWidgets.h"
#include "hud/TopBarGameplay.h"
#include "match/MatchScreens.h"
#include "profile/GameConfiguration.h"
#include "startup/GenericPopup.h"
#include "startup/OrbelSoundManager.h"

namespace {
void setShown(const iw::Handle<iw::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

void setText(const iw::Handle<iw::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// The object that holds a stock label (the label's parent, or the label's own object at the root).
void setLabelHolderShown(const iw::Handle<iw::Text>& label, bool shown) {
  // Switching the holder rather than the text hides whatever else sits under the same parent along
  // with the count.
  if (!label) return;
  iw::Transform* parent = label->transform().parent();
  (parent ? parent->gameObject() : label->gameObject()).setActive(shown);
}
}  // namespace

void GernadeMedicSelection::reflect(iw::FieldList<GernadeMedicSelection>& f) {
  // No handle is marked kFieldRequired, so the code tests each one before use. The totals and
  // currentItemIndex are not listed: onEnable() and showPage() set them while the game runs.
  f.field("gernadePrice", &GernadeMedicSelection::gernadePrice)
      .field("medicKitPrice", &GernadeMedicSelection::medicKitPrice)
      .field("gernadeDescriptionString", &GernadeMedicSelection::gernadeDescriptionString)
      .field("medicDescriptionString", &GernadeMedicSelection::medicDescriptionString)
      .field("grenadeSelectionTutorialPanel", &GernadeMedicSelection::grenadeSelectionTutorialPanel)
      .field("gernadeModel", &GernadeMedicSelection::gernadeModel)
      .field("medicKitModel", &GernadeMedicSelection::medicKitModel)
      .field("gernadeSpecs", &GernadeMedicSelection::gernadeSpecs)
      .field("medicKitSpecs", &GernadeMedicSelection::medicKitSpecs)
      .field("rightArrow", &GernadeMedicSelection::rightArrow)
      .field("leftArrow", &GernadeMedicSelection::leftArrow)
      .field("itemPriceText", &GernadeMedicSelection::itemPriceText)
      .field("descriptionText", &GernadeMedicSelection::descriptionText)
      .field("totalGernadeText", &GernadeMedicSelection::totalGernadeText)
      .field("totalMedicKitsText", &GernadeMedicSelection::totalMedicKitsText)
      .field("HeadingText", &GernadeMedicSelection::HeadingText)
      .field("video_gernade", &GernadeMedicSelection::video_gernade)
      .field("video_medikit", &GernadeMedicSelection::video_medikit)
      .method("RightArrow", &GernadeMedicSelection::RightArrow)
      .method("LeftArrow", &GernadeMedicSelection::LeftArrow)
      .method("BuyItem", &GernadeMedicSelection::BuyItem)
      .method("GernadeSoccess", &GernadeMedicSelection::GernadeSoccess)
      .method("MedikitSoccess", &GernadeMedicSelection::MedikitSoccess)
      .method("UpdateGrenadeMediKitUI", &GernadeMedicSelection::UpdateGrenadeMediKitUI)
      .method("Back", &GernadeMedicSelection::Back)
      .method("Next", &GernadeMedicSelection::Next)
      .method("WatchVideoGetItem", &GernadeMedicSelection::WatchVideoGetItem);
}

// Refreshes the totals from the profile each time the screen is enabled. It writes no labels;
// Initialization() and UpdateGrenadeMediKitUI() do that.
void GernadeMedicSelection::onEnable() {
  setShown(grenadeSelectionTutorialPanel, GameConfiguration::GetTutorialStatus() == 0);
  totalGernade = GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_GRENADE, 0);
  totalMedic = GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_MEDIKIT, 0);
  // The gift is given while FirstTimeKey is 0 and adds to the stock already held: 2 grenades
  // become 3. Setting the key to 1 at the end keeps the next visit from giving it again.
  if (GameConfiguration::GetIntegerKeyValue(GameConfiguration::FirstTimeKey, 0) == 0) {
    totalGernade += 1;
    totalMedic += 1;
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::KEY_GRENADE, totalGernade);
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::KEY_MEDIKIT, totalMedic);
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::FirstTimeKey, 1);
  }
}

// Each element is set on every call, shown or hidden, so the result does not depend on which page
// was up before. The counts themselves are not written here, only the visibility of their holders.
void GernadeMedicSelection::showPage(bool grenade) {
  setText(HeadingText, grenade ? "GRENADE" : "MEDIKIT");
  if (video_gernade) video_gernade->setEnabled(grenade);
  if (video_medikit) video_medikit->setEnabled(!grenade);
  setShown(gernadeModel, grenade);
  setShown(gernadeSpecs, grenade);
  setShown(medicKitModel, !grenade);
  setShown(medicKitSpecs, !grenade);
  setText(itemPriceText, iw::text::decimal(grenade ? gernadePrice : medicKitPrice));
  setText(descriptionText, grenade ? gernadeDescriptionString : medicDescriptionString);
  setLabelHolderShown(totalGernadeText, grenade);
  setLabelHolderShown(totalMedicKitsText, !grenade);
  // Each page offers only the arrow that leads to the other one.
  setShown(leftArrow, !grenade);
  setShown(rightArrow, grenade);
  currentItemIndex = grenade ? 0 : 1;
}

// Opens on the grenade page and writes both counts, including the hidden medikit one, so that
// RightArrow() can simply switch pages.
void GernadeMedicSelection::Initialization() {
  showPage(true);
  setText(totalGernadeText, iw::text::decimal(totalGernade));
  setText(totalMedicKitsText, iw::text::decimal(totalMedic));
}

void GernadeMedicSelection::RightArrow() {
  OrbelSoundManager::Click();
  showPage(false);
}

void GernadeMedicSelection::LeftArrow() {
  OrbelSoundManager::Click();
  Initialization();
}

// Index 1 sells the medikit and any other value the grenade. A price equal to the balance is
// enough: at a price of 200, 200 cash buys and 199 leads to the cash bundles instead.
void GernadeMedicSelection::BuyItem() {
  const int cash = GameConfiguration::GetTotalCash();
  if (currentItemIndex == 1) {
    if (medicKitPrice <= cash) {
      MenuWidgets::spend(cash, medicKitPrice, "Medikit");
      MedikitSoccess(true);
    } else if (auto bar = TopBarGameplay::Instance()) {
      // The medikit page reaches the bundles through the top bar's plus button, so without a top
      // bar nothing opens.
      bar->CashPlusBtnClick();
    }
    return;
  }
  if (gernadePrice <= cash) {
    MenuWidgets::spend(cash, gernadePrice, "Grenade");
    GernadeSoccess(true);
  } else {
    CashBundlesScreen::Open();
  }
}

// `shown` is a reference to totalGernade or totalMedic, so raising it changes the screen's own
// copy, and the second profile write stores that copy. With 4 in both places, the key, the member
// and the label all end at 5.
void GernadeMedicSelection::addOne(const std::string& key, int& shown, const iw::Handle<iw::Text>& label,
                                   const std::string& item, bool coins) {
  GameConfiguration::SetIntegerKeyValue(key, GameConfiguration::GetIntegerKeyValue(key, 0) + 1);
  shown += 1;
  GameConfiguration::SetIntegerKeyValue(key, shown);
  setText(label, iw::text::decimal(shown));
  if (auto popup = GenericPopup::Instance()) popup->SetMessageText("Success", " 1 " + item);
  OrbelAnalyticsManager::Log(coins ? "Grenade_Buy_coins" : "Grenade_Buy_watchvideo");
}

// Takes no payment itself: BuyItem() spends the cash first and then passes true. The argument only
// picks which event is logged.
void GernadeMedicSelection::GernadeSoccess(bool coins) {
  addOne(GameConfiguration::KEY_GRENADE, totalGernade, totalGernadeText, "Gernade", coins);
}

void GernadeMedicSelection::MedikitSoccess(bool coins) {
  addOne(GameConfiguration::KEY_MEDIKIT, totalMedic, totalMedicKitsText, "MediKit", coins);
}

// Reads the counts straight from the profile and touches only the two labels; totalGernade,
// totalMedic and the page stay as they are.
void GernadeMedicSelection::UpdateGrenadeMediKitUI() {
  setText(totalGernadeText,
          iw::text::decimal(GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_GRENADE, 0)));
  setText(totalMedicKitsText,
          iw::text::decimal(GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_MEDIKIT, 0)));
}

void GernadeMedicSelection::Back() {
  OrbelSoundManager::Click();
  // In the menu, back to the weapon shop.
  if (auto menu = MainMenuController::instance) setShown(menu->ItemSelectionPanel, true);
  gameObject().setActive(false);
  // Done with or without a menu, so a match slowed or frozen behind this screen runs at normal
  // speed again.
  engine().setTimeScale(1.0f);
  MatchScreens::shopClosed();
}

// Leaves the time scale alone and does not call MatchScreens, unlike Back().
void GernadeMedicSelection::Next() {
  OrbelSoundManager::Click();
  if (auto menu = MainMenuController::instance) menu->ShowLoadingScreen();
  if (auto bar = TopBarGameplay::Instance()) bar->HideTopBar();
  gameObject().setActive(false);
}
