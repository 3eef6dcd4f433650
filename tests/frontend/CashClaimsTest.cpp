/*
 * Checks how cash reaches the player through the store's one free claim and the daily rewards, and
 * how the cash bundles screen and the top bar share the menu. The builders wire a screen on an
 * inactive object and then switch it on. The tests compare the profile's total cash with the
 * label, the popup, the notes and the log, which all have to agree.
 */
#include <gmock/gmock.h>

#include "analytics/OrbelAnalyticsManager.h"
#include "frontend/CashBundlesScreen.h"
#include "frontend/DailyRewardClaim.h"
#include "frontend/MenuScreensFixture.h"
#include "hud/TopBarGameplay.h"
#include "kit/DailyRewards.h"
#include "startup/GenericPopup.h"
#include "support/LogCapture.h"

namespace iw::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Each builder sets the component's references while the holder is inactive, so that they are in
// place when setActive(true) starts it; switching the holder on first would start it with empty
// handles.
class CashClaimsTest : public MenuScreensTest {
 protected:
  CashBundlesScreen& buildStore() {
    GameObject& holder = object("CashBundles", false);
    auto& screen = holder.addComponent<CashBundlesScreen>();
    screen._UIRoot = panel("bundles", false, &holder.transform());
    screen._ClaimFreeBtn = button("claimFree", &holder.transform());
    holder.setActive(true);
    engine->tick(kFrameDelta);
    return screen;
  }
  GenericPopup& buildPopup() {
    GameObject& holder = object("Popup", false);
    auto& popup = holder.addComponent<GenericPopup>();
    popup.genericPopup = panel("popupPanel");
    popup.messageText = text("popupText");
    holder.setActive(true);
    return popup;
  }
  TopBarGameplay& buildTopBar() {
    GameObject& holder = object("TopBar", false);
    auto& bar = holder.addComponent<TopBarGameplay>();
    bar._UIRoot = panel("bar");
    bar._TextCoinsTOtal = text("cash");
    holder.setActive(true);
    return bar;
  }
};

// The top bar stands in front of the bundles, so its cash shows the claim at once.
TEST_F(CashClaimsTest, TheFreeCashIsPaidOnceAlsoAcrossARestart) {
  GameConfiguration::SetTotalCash(250);
  TopBarGameplay& bar = buildTopBar();
  std::vector<std::string> notes;
  engine->addNoteListener([&](std::string_view kind, std::string_view note) {
    if (kind == "claimed") notes.emplace_back(note);
  });
  GenericPopup& popup = buildPopup();
  CashBundlesScreen& store = buildStore();
  EXPECT_TRUE(store._ClaimFreeBtn->interactable);
  store.ClaimFreeBtnClick();
  EXPECT_EQ(GameConfiguration::GetTotalCash(), 1250);
  EXPECT_EQ(bar._TextCoinsTOtal->text, "1250");
  EXPECT_FALSE(store._ClaimFreeBtn->interactable);
  EXPECT_EQ(popup.messageText->text, "You Have Been Awarded With \n 1000 Free Cash.!");
  // The handler is called directly, past the disabled button, so it has to refuse the second claim
  // itself: cash stays at 250 + 1000 = 1250 and no second note appears.
  store.ClaimFreeBtnClick();
  EXPECT_EQ(GameConfiguration::GetTotalCash(), 1250);
  EXPECT_THAT(notes, ElementsAre("FreeCash 1000"));

  // A store built after the launch has to learn of the claim from what was stored, as nothing of
  // the earlier screen is used from here on.
  launch();
  CashBundlesScreen& again = buildStore();
  EXPECT_FALSE(again._ClaimFreeBtn->interactable);
  again.ClaimFreeBtnClick();
  EXPECT_EQ(GameConfiguration::GetTotalCash(), 1250);
}

TEST_F(CashClaimsTest, OneStoreSurvivesSceneLoadsAndASecondCopyDestroysItself) {
  CashBundlesScreen& store = buildStore();
  GameObject& copy = object("SecondStore", false);
  copy.addComponent<CashBundlesScreen>();
  // The handle turns false once its object is gone, so it can be tested after the tick, when the
  // plain reference must no longer be touched.
  Handle<GameObject> second(&copy);
  copy.setActive(true);
  engine->tick(kFrameDelta);
  EXPECT_FALSE(second);
  EXPECT_EQ(CashBundlesScreen::_instance.get(), &store);
}

TEST_F(CashClaimsTest, TheStoreOpensBelowTheTopBar) {
  buildMenu();
  TopBarGameplay& bar = buildTopBar();
  CashBundlesScreen& store = buildStore();
  // Read before the move: taking the store from above the bar and putting it below can shift the
  // bar's own index, hence the separate comparison with its present place at the end.
  int barIndex = bar.transform().siblingIndex();
  ASSERT_GT(store.transform().siblingIndex(), barIndex);  // made later: drawn over the bar
  menu->OpenStore();
  EXPECT_TRUE(store._UIRoot->activeSelf());
  EXPECT_EQ(store.transform().siblingIndex(), barIndex - 1);
  EXPECT_LT(store.transform().siblingIndex(), bar.transform().siblingIndex());
}

TEST_F(CashClaimsTest, TheMenuShowsTheTopBarWithTheCash) {
  GameConfiguration::SetTotalCash(4321);
  TopBarGameplay& bar = buildTopBar();
  bar._UIRoot->setActive(false);
  buildMenu();
  GameConfiguration::SetTotalCash(4500);
  openMenu();
  EXPECT_TRUE(bar._UIRoot->activeSelf());
  EXPECT_EQ(bar._TextCoinsTOtal->text, "4500");
}

TEST_F(CashClaimsTest, ADailyRewardIsCreditedThroughTheClaimHookAndReported) {
  GameObject& analytics = object("Analytics", false);
  analytics.addComponent<OrbelAnalyticsManager>()._DebugMode = true;
  analytics.setActive(true);
  GameObject& dialog = object("DailyRewards", false);
  auto& daily = dialog.addComponent<kit::DailyRewards>();
  // Day 20000 pays 500 on top of 100, giving 600, and is refused the second time. Day 20001 moves
  // on to the second entry, whose name is the profile key of the grenade count, so cash stays at
  // 600.
  daily.rewards = {{"Cash", 500}, {"TotalGernades", 2}};
  dialog.addComponent<DailyRewardClaim>();
  dialog.setActive(true);
  engine->tick(kFrameDelta);
  GameConfiguration::SetTotalCash(100);

  LogCapture log;
  EXPECT_TRUE(daily.claim(20000));
  EXPECT_EQ(GameConfiguration::GetTotalCash(), 600);
  EXPECT_FALSE(daily.claim(20000));
  EXPECT_EQ(GameConfiguration::GetTotalCash(), 600);
  EXPECT_TRUE(daily.claim(20001));
  EXPECT_EQ(GameConfiguration::GetTotalCash(), 600);
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue("TotalGernades", 0), 2);
  EXPECT_THAT(log.texts(), Contains(::testing::HasSubstr("DailyReward_Day_1")));
  EXPECT_THAT(log.texts(), Contains(::testing::HasSubstr("DailyReward_Day_2")));
}

}  // namespace
}  // namespace iw::test
