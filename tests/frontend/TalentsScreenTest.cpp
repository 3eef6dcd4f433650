/*
 * Checks the talents screen from the upgrade button to the stored profile: a press starts a
 * roulette, and when it ends the price is taken, a randomly chosen talent rises a level and the
 * widgets are refreshed. The fixture builds the screen in code with two prices, and the tests let
 * simulated time run past the roulette before reading anything. As the winning talent is random,
 * tests either add up the levels of all talents, ask the screen which one it picked, or open it
 * with a single tile. Cash and stored levels are set before the screen opens where it has to start
 * from them.
 */
#include <gmock/gmock.h>

#include "ShopDialogsFixture.h"
#include "engine/ui/Button.h"
#include "frontend/TalentsManager.h"
#include "kit/TouchControls.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The 0.2 seconds are a margin beyond the last spin, so the payment and the refreshed labels are
// in place when runFor() returns.
constexpr double kRoulette = TalentsManager::kSpins * TalentsManager::kSpinSeconds + 0.2;

class TalentsScreenTest : public iw::test::ShopDialogsTest {
 protected:
  // The talents screen with `tiles` talent tiles, prices [100, 200], opened (enabled) at once.
  TalentsManager& open(int tiles = TalentsManager::kTalentCount) {
    iw::GameObject& screen = engine->createObject("Talents");
    // Kept inactive until the tiles and labels are wired, since the screen fills them when it is
    // shown.
    screen.setActive(false);
    auto& talents = screen.addComponent<TalentsManager>();
    talents.upgradePrices = {100, 200};
    for (int t = 0; t < tiles; ++t) {
      TalentsManager::ItemsList item;
      item.itemsUnlockedNames = "Talent " + std::to_string(t);
      item.itemsPopupName = "item " + std::to_string(t);
      item.itemsUnlockedMsg = "msg " + std::to_string(t);
      item.itemsUnlockedText = iw::Handle<iw::Text>(&label("Name", &screen.transform()));
      item.itemsLvlText = iw::Handle<iw::Text>(&label("Level", &screen.transform()));
      // Both lists are indexed by level, 0 to 4. Going from level 2 to 3 adds itemsCombatLvl[2] =
      // 30 points, and the popup then shows itemsLvlValue[2] = 15 as the current value and
      // itemsLvlValue[3] = 20 as the next.
      item.itemsLvlValue = {5, 10, 15, 20, 25};
      item.itemsCombatLvl = {10, 20, 30, 40, 50};
      item.highlightImages = iw::Handle<iw::Image>(&image("Highlight", &screen.transform()));
      item.itemsLockedImages = iw::Handle<iw::Image>(&image("Lock", &screen.transform()));
      talents.itemsList.push_back(item);
    }
    talents.upgradePriceText = iw::Handle<iw::Text>(&label("Price", &screen.transform()));
    talents.upgradeValue = iw::Handle<iw::Text>(&label("Upgrades", &screen.transform()));
    talents.mainCombatValue = iw::Handle<iw::Text>(&label("Combat", &screen.transform()));
    talents.popupCurrentLvl = iw::Handle<iw::Text>(&label("CurrentLvl", &screen.transform()));
    talents.popupNextLvl = iw::Handle<iw::Text>(&label("NextLvl", &screen.transform()));
    talents.popupItemCuurentValue = iw::Handle<iw::Text>(&label("CurrentValue", &screen.transform()));
    talents.popupItemNextValue = iw::Handle<iw::Text>(&label("NextValue", &screen.transform()));
    talents.popupTitle = iw::Handle<iw::Text>(&label("Title", &screen.transform()));
    iw::GameObject& button = engine->createObject("Upgrade", &screen.transform());
    auto& upgrade = button.addComponent<iw::Button>();
    upgrade.onClick.addListener([&talents] { talents.UpgradeBtnClick(); });
    talents.upgradeBtn = iw::Handle<iw::Button>(&upgrade);
    talents.unlockedPopup = object("Unlocked", &screen.transform());
    talents.unlockedPopup->setActive(false);
    screen.setActive(true);
    engine->tick(iw::test::kFrameDelta);
    return talents;
  }
  // One press of the upgrade button and the whole roulette.
  void upgrade(TalentsManager& talents) {
    talents.upgradeBtn->press();
    runFor(kRoulette);
  }
  // Adding up all talents gives the number of levels gained whichever ones the roulette hit; a
  // talent with no stored level counts as 0.
  int levelSum() const {
    int sum = 0;
    for (int t = 0; t < TalentsManager::kTalentCount; ++t) {
      sum += GameConfiguration::GetIntegerKeyValue(GameConfiguration::ItemLevelKey(t), 0);
    }
    return sum;
  }
  // Writes the unlocked flag together with the level, as a talent with a level is also an unlocked
  // one. Call it before open(), which reads both.
  void storeTalent(int talent, int level) {
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::ItemUnlockedKey(talent), 1);
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::ItemLevelKey(talent), level);
  }
};

TEST_F(TalentsScreenTest, EachPriceOnceThenFullAlsoAfterARestart) {
  GameConfiguration::SetTotalCash(300);
  // A pointer, because the restart below destroys this screen and the variable is then set to the
  // new one.
  TalentsManager* talents = &open();
  EXPECT_EQ(talents->upgradePriceText->text, "100");
  EXPECT_EQ(talents->upgradeValue->text, "Upgraded  0  times");

  upgrade(*talents);
  EXPECT_EQ(cash(), 200);
  EXPECT_EQ(talents->upgradePriceText->text, "200");
  EXPECT_EQ(talents->upgradeValue->text, "Upgraded  1  times");
  EXPECT_TRUE(talents->upgradeBtn->interactable);
  EXPECT_TRUE(talents->unlockedPopup->activeSelf());

  upgrade(*talents);
  EXPECT_EQ(cash(), 0);
  EXPECT_EQ(talents->upgradePriceText->text, "Full");
  EXPECT_FALSE(talents->upgradeBtn->interactable);
  // The index now equals the number of prices, one past the last, and that is what "Full" stands
  // for after a restart as well.
  EXPECT_EQ(stored("PriceIndex"), 2);
  EXPECT_EQ(levelSum(), 2);
  // The total depends on luck: two different talents give 10 + 10 = 20, the same one twice 10 + 20
  // = 30. So the stored value is compared with the label instead of a constant.
  EXPECT_EQ(stored("CombatValue"), std::stoi(talents->mainCombatValue->text));

  restart();
  // Ample cash, so that a refusal below can come from the used-up prices and not from the balance.
  GameConfiguration::SetTotalCash(1000);
  talents = &open();
  EXPECT_EQ(talents->upgradePriceText->text, "Full");
  EXPECT_FALSE(talents->upgradeBtn->interactable);
  EXPECT_EQ(talents->upgradeValue->text, "Upgraded  2  times");
  upgrade(*talents);
  talents->UpgradeBtnClick();  // called past the button, too
  runFor(kRoulette);
  EXPECT_EQ(cash(), 1000);
  EXPECT_EQ(levelSum(), 2);
}

TEST_F(TalentsScreenTest, ThePriceAtExactlyTheBalanceIsTakenAndOneLevelRises) {
  GameConfiguration::SetTotalCash(100);
  TalentsManager& talents = open();
  upgrade(talents);
  EXPECT_EQ(cash(), 0);
  EXPECT_EQ(levelSum(), 1);
  EXPECT_EQ(stored("CombatValue"), 10);  // a first level's points
  EXPECT_EQ(talents.mainCombatValue->text, "10");
  // `randomNumber` keeps the tile the roulette stopped on, which lets the test follow the result
  // to that tile's title, key, label and lock.
  EXPECT_EQ(talents.popupTitle->text, "Talent " + std::to_string(talents.randomNumber));
  EXPECT_EQ(stored(GameConfiguration::ItemUnlockedKey(talents.randomNumber)), 1);
  EXPECT_EQ(talents.itemsList[static_cast<std::size_t>(talents.randomNumber)].itemsLvlText->text, "Lvl 1");
  EXPECT_FALSE(
      talents.itemsList[static_cast<std::size_t>(talents.randomNumber)].itemsLockedImages->gameObject().activeSelf());
  EXPECT_EQ(TalentsManager::LevelCounter(talents.randomNumber), 1);
}

TEST_F(TalentsScreenTest, TooLittleCashShowsThePopupAndStoresNothing) {
  addPopup();
  // One coin short of the first price of 100.
  GameConfiguration::SetTotalCash(99);
  TalentsManager& talents = open();
  upgrade(talents);
  EXPECT_THAT(popups, ElementsAre("Failed: You have Not Enough Coins for Upgarde"));
  EXPECT_EQ(cash(), 99);
  EXPECT_EQ(levelSum(), 0);
  // -1 is the fallback for an absent key: the refused press did not write a price index at all.
  EXPECT_EQ(stored("PriceIndex"), -1);
  EXPECT_TRUE(talents.upgradeBtn->interactable);
}

TEST_F(TalentsScreenTest, EveryUpgradePressEndsWithTheMenusClick) {
  addSound();
  GameConfiguration::SetTotalCash(99);
  TalentsManager& talents = open();
  // The click sound comes by way of the main menu, so without one the press makes no sound even
  // though a sound manager exists.
  talents.upgradeBtn->press();  // no menu: silent
  EXPECT_EQ(clicks(), 0);
  addMenu();
  talents.upgradeBtn->press();  // refused for too little cash
  EXPECT_EQ(clicks(), 1);
  GameConfiguration::SetTotalCash(300);
  upgrade(talents);
  upgrade(talents);
  EXPECT_EQ(clicks(), 3);
  // Called directly because the button is no longer interactable once both prices are used.
  talents.UpgradeBtnClick();  // every price used up
  EXPECT_EQ(clicks(), 4);
}

TEST_F(TalentsScreenTest, CashSpentWhileTheRouletteRunsStopsThePaymentAndKeepsTheButtonOff) {
  addPopup();
  GameConfiguration::SetTotalCash(100);
  TalentsManager& talents = open();
  talents.upgradeBtn->press();
  EXPECT_FALSE(talents.upgradeBtn->interactable);
  // The balance is checked at the press and again when the roulette ends: 100 is enough to start,
  // 50 is not enough to pay.
  GameConfiguration::SetTotalCash(50);
  runFor(kRoulette);
  EXPECT_THAT(popups, ElementsAre("Failed: You have Not Enough Coins for Upgarde"));
  EXPECT_EQ(cash(), 50);
  EXPECT_EQ(levelSum(), 0);
  EXPECT_FALSE(talents.upgradeBtn->interactable);
}

TEST_F(TalentsScreenTest, ATalentAtLevelFourHitAgainTakesThePriceAndChangesNothing) {
  storeTalent(0, 4);
  // Level 4 is the last index of the five-entry lists. The hit still costs 100 and moves on to the
  // next price, while the level and these 150 points stay as they were.
  GameConfiguration::SetIntegerKeyValue("CombatValue", 150);
  GameConfiguration::SetTotalCash(300);
  TalentsManager& talents = open(1);  // one tile: the roulette can only land on talent 0
  EXPECT_EQ(talents.itemsList[0].itemsLvlText->text, "Lvl 4");
  // The counter is static and outlives any one screen, so the 4 shows that opening refilled it
  // from the profile.
  EXPECT_EQ(TalentsManager::healtheCounter, 4);
  upgrade(talents);
  EXPECT_EQ(cash(), 200);
  EXPECT_EQ(stored("PriceIndex"), 1);
  EXPECT_EQ(stored(GameConfiguration::ItemLevelKey(0)), 4);
  EXPECT_EQ(stored("CombatValue"), 150);
  EXPECT_EQ(TalentsManager::healtheCounter, 4);
}

TEST_F(TalentsScreenTest, AfterARestartATalentAtLevelTwoRisesToThree) {
  storeTalent(0, 2);
  // The points of the first two levels, 10 + 20, which the third raises to 60.
  GameConfiguration::SetIntegerKeyValue("CombatValue", 30);
  restart();
  // Added after the restart, which would have destroyed it, and before the upgrade whose event it
  // has to log.
  addAnalytics();
  GameConfiguration::SetTotalCash(100);
  TalentsManager& talents = open(1);
  EXPECT_EQ(talents.mainCombatValue->text, "30");
  upgrade(talents);
  EXPECT_EQ(stored(GameConfiguration::ItemLevelKey(0)), 3);
  EXPECT_EQ(stored("CombatValue"), 60);  // + the points of level 2
  EXPECT_EQ(talents.popupItemCuurentValue->text, "+ 15%");
  EXPECT_EQ(talents.popupItemNextValue->text, "20");
  EXPECT_EQ(talents.popupCurrentLvl->text, "3");
  EXPECT_EQ(talents.popupNextLvl->text, "4");
  EXPECT_THAT(events(), ElementsAre("Talnt_0 _lvl_3_unlock"));
}

TEST_F(TalentsScreenTest, RaisingATalentNamesItsLevelInTheEvent) {
  addAnalytics();
  TalentsManager& talents = open();
  // Raises a talent directly, without cash or roulette, so the talent is known and its event name
  // can be compared exactly.
  talents.CheckUnlockItems(2);
  talents.CheckUnlockItems(5);
  talents.CheckUnlockItems(6);  // no such talent
  talents.CheckUnlockItems(-1);
  // Spacing and ending are part of the names, and the ending differs between these two talents.
  // Indices outside 0 to 5 log nothing.
  EXPECT_THAT(events(), ElementsAre("Talnt_2 _lvl_1_unlocked", "Talnt_5 _lvl_1_unlock"));
  EXPECT_EQ(TalentsManager::bulletsCounter, 1);
  EXPECT_EQ(TalentsManager::powerCounter, 1);
}

TEST_F(TalentsScreenTest, APointerGoingDownClosesTheResultPopup) {
  TalentsManager& talents = open();
  talents.UnlockedPopupEnable();
  EXPECT_TRUE(talents.unlockedPopup->activeSelf());
  // The pointer stays down until it is changed, so the first frame sees it go down and the later
  // one sees it merely held.
  iw::kit::TouchControls::of(*engine).setPointer(iw::Vector2{10.0f, 10.0f});
  engine->tick(iw::test::kFrameDelta);
  EXPECT_FALSE(talents.unlockedPopup->activeSelf());
  talents.UnlockedPopupEnable();
  engine->tick(iw::test::kFrameDelta);  // still held: not a new press
  EXPECT_TRUE(talents.unlockedPopup->activeSelf());
}

}  // namespace
