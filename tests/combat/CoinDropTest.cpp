/*
 * Walks the player into dropped coins and checks the banner, the coin count, the cash and the
 * removal of the drop. A plain coin is only counted; one that also carries PickupCoins pays cash
 * too. Both the player's controller and the coin react to the same contact, so the second test
 * runs both orders to show that payment and banner happen once.
 */
#include <gmock/gmock.h>

#include "PlayerGlueFixture.h"
#include "combat/CoinPickup.h"
#include "combat/PickupCoins.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;

class CoinDropTest : public PlayerGlueTest {
 protected:
  // The base SetUp comes first because it provides the manager registered here. Cash starts at
  // 120, the base for the sums below.
  void SetUp() override {
    PlayerGlueTest::SetUp();
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::CashKey, 120);
    MyNPCWaveManager::instance = Handle<MyNPCWaveManager>(manager);
  }
  GameObject& coin(bool pays) {
    GameObject& drop = volume(pays ? "pickupcoins" : "Untagged", {0, 0, 3});
    drop.setName("Coin");
    drop.addComponent<CoinPickup>();
    if (pays) drop.addComponent<PickupCoins>();
    return drop;
  }
  int cash() const { return GameConfiguration::GetIntegerKeyValue(GameConfiguration::CashKey, 0); }
};

TEST_F(CoinDropTest, TouchingACoinShowsTheCoinBannerCountsTheCoinAndRemovesItWithoutPaying) {
  // A handle turns false once its object is destroyed, so it can be tested after the coin is gone.
  Handle<GameObject> drop(&coin(false));
  walkTo({0, 0, 3});
  EXPECT_TRUE(stat->onPickupShow->activeSelf());
  EXPECT_EQ(bannerImage->sprite, Sprite{"coin"});
  EXPECT_EQ(controller->totalCoinsPickedUp, 1);
  EXPECT_EQ(cash(), 120);
  EXPECT_THAT(notes, ElementsAre("pickup coins"));
  step();
  EXPECT_FALSE(drop);
}

TEST_F(CoinDropTest, ACoinDropThatAlsoPaysPaysOnceShowsOneBannerAndGoesOnceWhicheverContactComesFirst) {
  for (bool payerFirst : {true, false}) {
    SCOPED_TRACE(payerFirst ? "the player's contact first" : "the coin's contact first");
    notes.clear();
    controller->totalCoinsPickedUp = 0;
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::CashKey, 120);
    Handle<GameObject> dropHandle(&coin(true));
    // The player's controller pays "pickupcoins" on contact. The earlier-joined collider's object hears a contact
    // first; re-enabling joins anew.
    if (!payerFirst) {
      auto* body = player->getComponent<CharacterController>();
      body->setEnabled(false);
      body->setEnabled(true);
    }
    walkTo({0, 0, 3});
    // 120 plus one payment of 50; paying twice would give 220.
    EXPECT_EQ(cash(), 170);
    EXPECT_EQ(controller->totalCoinsPickedUp, 1);
    EXPECT_THAT(notes, ElementsAre("pickup coins"));
    step();
    EXPECT_FALSE(dropHandle);
    // Steps away from the drop's place, so the next round begins with a new contact.
    walkTo({0, 0, 0});
  }
  // These totals are not reset between the rounds: two coins, and 2 x 50 cash.
  EXPECT_EQ(manager->CoinsCollected, 2);
  EXPECT_EQ(PickupCoins::cashPaidThisMatch(), 100);
}

}  // namespace
}  // namespace iw::test
