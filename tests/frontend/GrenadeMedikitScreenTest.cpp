/*
 * Drives the screen that sells grenades and medikits, from its first opening to the way out.
 * open() builds and starts a fresh screen, which on a first visit adds one of each item to the
 * stock, so the other tests count from one and not from zero. The results are read back from the
 * profile, the labels, the popups and the analytics events. The last tests cover leaving the
 * screen on its own, in the menu and during a match.
 */
#include <gmock/gmock.h>

#include "ShopDialogsFixture.h"
#include "frontend/GernadeMedicSelection.h"
#include "match/EnemyCounter.h"
#include "match/GameStat.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kGrenades = "TotalGernades";
constexpr const char* kMedikits = "TotalMedicKits";

class GrenadeMedikitScreenTest : public iw::test::ShopDialogsTest {
 protected:
  // The screen with a grenade at 300 and a medikit at 500, opened and started.
  GernadeMedicSelection& open() {
    // Inactive until every reference is set: setActive(true) and the tick after it start the
    // screen, which already fills the labels then.
    iw::GameObject& screen = engine->createObject("GrenadeMedikit");
    screen.setActive(false);
    auto& selection = screen.addComponent<GernadeMedicSelection>();
    selection.gernadePrice = 300;
    selection.medicKitPrice = 500;
    selection.gernadeDescriptionString = "boom";
    selection.medicDescriptionString = "heal";
    selection.grenadeSelectionTutorialPanel = object("Tutorial", &screen.transform());
    selection.gernadeModel = object("GrenadeModel", &screen.transform());
    selection.medicKitModel = object("MedikitModel", &screen.transform());
    selection.rightArrow = object("Right", &screen.transform());
    selection.leftArrow = object("Left", &screen.transform());
    selection.itemPriceText = iw::Handle<iw::Text>(&label("Price", &screen.transform()));
    selection.descriptionText = iw::Handle<iw::Text>(&label("Description", &screen.transform()));
    selection.HeadingText = iw::Handle<iw::Text>(&label("Heading", &screen.transform()));
    // Each count label gets a holder of its own, because the screen shows or hides the label's
    // parent; with a shared holder both counts would come and go together.
    selection.totalGernadeText =
        iw::Handle<iw::Text>(&label("Count", &object("GrenadeStock", &screen.transform())->transform()));
    selection.totalMedicKitsText =
        iw::Handle<iw::Text>(&label("Count", &object("MedikitStock", &screen.transform())->transform()));
    screen.setActive(true);
    engine->tick(iw::test::kFrameDelta);
    return selection;
  }
  // Looks at the parent's own flag, so the label has to have a parent.
  static bool holderShown(const iw::Handle<iw::Text>& label) {
    return label->transform().parent()->gameObject().activeSelf();
  }
};

TEST_F(GrenadeMedikitScreenTest, TheFirstVisitGivesOneOfEachOnceAlsoAcrossRestarts) {
  // The gift raises a stock of 2 to 3, while the medikits start from nothing and reach 1; hiding
  // and showing the screen or restarting must leave both numbers alone.
  GameConfiguration::SetIntegerKeyValue(kGrenades, 2);
  GernadeMedicSelection* screen = &open();
  EXPECT_EQ(stored(kGrenades), 3);
  EXPECT_EQ(stored(kMedikits), 1);
  EXPECT_EQ(screen->totalGernadeText->text, "3");
  screen->gameObject().setActive(false);
  screen->gameObject().setActive(true);
  restart();
  screen = &open();
  EXPECT_EQ(stored(kGrenades), 3);
  EXPECT_EQ(stored(kMedikits), 1);
  EXPECT_EQ(screen->totalMedicKitsText->text, "1");
}

TEST_F(GrenadeMedikitScreenTest, TheTutorialShowsOnlyWhileItsStatusIsZero) {
  EXPECT_TRUE(open().grenadeSelectionTutorialPanel->activeSelf());
  GameConfiguration::SetTutorialStatus(1);
  EXPECT_FALSE(open().grenadeSelectionTutorialPanel->activeSelf());
}

TEST_F(GrenadeMedikitScreenTest, TheArrowsTurnBetweenTheTwoPages) {
  GernadeMedicSelection& screen = open();
  EXPECT_EQ(screen.HeadingText->text, "GRENADE");
  EXPECT_EQ(screen.itemPriceText->text, "300");
  EXPECT_EQ(screen.descriptionText->text, "boom");
  EXPECT_TRUE(holderShown(screen.totalGernadeText));
  EXPECT_FALSE(holderShown(screen.totalMedicKitsText));
  EXPECT_FALSE(screen.leftArrow->activeSelf());
  // Page 0 offers no way left and page 1 no way right, so a player using the arrows shown stays
  // within the indices 0 and 1.
  screen.RightArrow();
  EXPECT_EQ(screen.currentItemIndex, 1);
  EXPECT_EQ(screen.HeadingText->text, "MEDIKIT");
  EXPECT_EQ(screen.itemPriceText->text, "500");
  EXPECT_EQ(screen.descriptionText->text, "heal");
  EXPECT_TRUE(screen.medicKitModel->activeSelf());
  EXPECT_FALSE(screen.gernadeModel->activeSelf());
  EXPECT_TRUE(holderShown(screen.totalMedicKitsText));
  EXPECT_FALSE(screen.rightArrow->activeSelf());
  screen.LeftArrow();
  EXPECT_EQ(screen.currentItemIndex, 0);
  EXPECT_EQ(screen.HeadingText->text, "GRENADE");
}

TEST_F(GrenadeMedikitScreenTest, BuyingAtExactlyThePriceLeavesNoCashAndOneMoreInStock) {
  addPopup();
  addAnalytics();
  GernadeMedicSelection& screen = open();  // gift: one of each
  // Exactly the price: 300 - 300 leaves 0, so the comparison has to accept equality. The stock
  // goes from the gifted 1 to 2, and the medikit page repeats this with 500.
  GameConfiguration::SetTotalCash(300);
  screen.BuyItem();
  EXPECT_EQ(cash(), 0);
  EXPECT_EQ(stored(kGrenades), 2);
  EXPECT_EQ(screen.totalGernadeText->text, "2");
  screen.RightArrow();
  GameConfiguration::SetTotalCash(500);
  screen.BuyItem();
  EXPECT_EQ(cash(), 0);
  EXPECT_EQ(stored(kMedikits), 2);
  EXPECT_EQ(screen.totalMedicKitsText->text, "2");
  EXPECT_THAT(popups, ElementsAre("Success:  1 Gernade", "Success:  1 MediKit"));
  EXPECT_THAT(events(), ElementsAre("Grenade_Buy_coins", "Grenade_Buy_coins"));
}

TEST_F(GrenadeMedikitScreenTest, TooLittleCashOpensTheCoinBundlesAndStoresNothing) {
  addPopup();
  CashBundlesScreen& bundles = addCashBundles();
  GernadeMedicSelection& screen = open();
  // One below the price of 300, as 499 is one below 500 further down. The stocks of 1 checked at
  // the end are the opening gift.
  GameConfiguration::SetTotalCash(299);
  screen.BuyItem();  // the grenade page opens the bundles itself
  EXPECT_EQ(cash(), 299);
  EXPECT_TRUE(bundles._UIRoot->activeSelf());
  // Hidden again so that the next checks see only what the medikit page does.
  bundles._UIRoot->setActive(false);
  screen.RightArrow();
  GameConfiguration::SetTotalCash(499);
  screen.BuyItem();  // the medikit page goes through the top bar's plus button: no bar, no bundles
  EXPECT_FALSE(bundles._UIRoot->activeSelf());
  addTopBar();
  screen.BuyItem();
  EXPECT_TRUE(bundles._UIRoot->activeSelf());
  EXPECT_EQ(cash(), 499);
  EXPECT_EQ(stored(kGrenades), 1);
  EXPECT_EQ(stored(kMedikits), 1);
  EXPECT_THAT(popups, IsEmpty());
}

TEST_F(GrenadeMedikitScreenTest, AnItemNotPaidInCashNamesItsOtherSource) {
  addAnalytics();
  GernadeMedicSelection& screen = open();
  // Called without a purchase before it: false marks the item as not paid in cash, which changes
  // the event's ending but still adds one to the gifted medikit.
  screen.MedikitSoccess(false);
  EXPECT_EQ(stored(kMedikits), 2);
  EXPECT_THAT(events(), ElementsAre("Grenade_Buy_watchvideo"));
}

TEST_F(GrenadeMedikitScreenTest, NextClosesTheScreenAndTheTopBar) {
  TopBarGameplay& bar = addTopBar();
  GernadeMedicSelection& screen = open();
  screen.Next();
  EXPECT_FALSE(screen.gameObject().activeSelf());
  EXPECT_FALSE(bar._UIRoot->activeSelf());
}

TEST_F(GrenadeMedikitScreenTest, InTheMenuNextShowsTheLoadingScreenAndBackReturnsToTheWeaponShop) {
  MainMenuController& menu = addMenu();
  GernadeMedicSelection& screen = open();
  screen.Next();
  EXPECT_TRUE(menu.LoadingScreenObj->activeSelf());
  // Shown again so that Back has an open screen to leave.
  screen.gameObject().setActive(true);
  EXPECT_FALSE(menu.ItemSelectionPanel->activeSelf());
  screen.Back();
  EXPECT_TRUE(menu.ItemSelectionPanel->activeSelf());
  EXPECT_FALSE(screen.gameObject().activeSelf());
}

TEST_F(GrenadeMedikitScreenTest, BackInAMatchClosesTheScreenAndBringsThePlayBack) {
  GernadeMedicSelection& screen = open();
  // The match's object, registered but never set up.
  iw::GameObject& match = engine->createObject("Match");
  match.setActive(false);
  auto& stat = match.addComponent<GameStat>();
  auto& counter = match.addComponent<EnemyCounter>();
  // Since the match object stays inactive, the two instances are set by hand for Back to find the
  // match.
  GameStat::instance = iw::Handle<GameStat>(&stat);
  EnemyCounter::instance = iw::Handle<EnemyCounter>(&counter);
  stat.playerCanvas = object("PlayerCanvas");
  stat.miniMapCanvas = object("MiniMap");
  // The canvases, the crosshair and the time scale all start in the state opposite to the one
  // expected, so each of their checks below proves a change made by Back.
  stat.playerCanvas->setActive(false);
  stat.miniMapCanvas->setActive(false);
  stat.playerCrossHairImage = iw::Handle<iw::Image>(&image("Crosshair"));
  stat.playerCrossHairImage->setEnabled(false);
  engine->setTimeScale(0.0f);

  screen.Back();
  EXPECT_FALSE(screen.gameObject().activeSelf());
  EXPECT_EQ(engine->time().timeScale, 1.0f);
  EXPECT_TRUE(counter.isMedicKit);
  EXPECT_TRUE(stat.playerCanvas->activeSelf());
  EXPECT_TRUE(stat.miniMapCanvas->activeSelf());
  EXPECT_TRUE(stat.playerCrossHairImage->enabled());
}

}  // namespace
