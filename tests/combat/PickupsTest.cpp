/*
 * Checks what the pickups lying in the world do when used: ammunition boxes, bullets, coins, and
 * the copies that fighters leave at their death. A pickup is placed, usually given a frame to
 * start, then used by a direct call or by walking the player into its trigger. Removal shows only
 * after a further frame, so tests hold handles to objects they expect to go. Results are read from
 * the weapons' ammunition, the stored cash, the sound journal, the notes and the offers recorded
 * from the kit's hook. The same pickups also serve as templates for death drops and for a pool, to
 * which used copies return.
 */
#include <gmock/gmock.h>

#include <limits>

#include "CombatScene.h"
#include "combat/AmmoPickup.h"
#include "combat/BulletsAllpickup.h"
#include "combat/CoinPickup.h"
#include "combat/PickupCoins.h"
#include "engine/audio/AudioDevice.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "kit/CharacterDamage.h"
#include "kit/DeathDrop.h"
#include "kit/Decal.h"
#include "kit/MatchReports.h"
#include "kit/ObjectPool.h"
#include "profile/GameConfiguration.h"
#include "support/LogCapture.h"

namespace iw::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Number 9 means grenades only because the set-up gives it both to the player as the grenade
// number and to the weapon, so the two have to agree.
constexpr int kRifle = 0, kGrenades = 9;

class PickupsTest : public ::testing::Test, protected CombatScene {
 protected:
  void SetUp() override {
    registerMatch();  // the match's start connects the game's reports; the test listens instead
    kit::MatchReports::of(engine).pickupOffered = [this](kit::KitPickup& pickup, bool inside) {
      offers.push_back(pickup.gameObject().name() + (inside ? " in" : " out"));
    };
    player = &addPlayer();
    player->grenadeWeaponNumber = kGrenades;
    rifle = &addWeapon(*player, kRifle);
    rifle->haveWeapon = true;
    grenades = &addWeapon(*player, kGrenades);
    grenades->nonReloadable = true;
    grenades->haveWeapon = true;
    grenades->maxAmmo = 5;
    // The player and the weapons start in this frame. The selection and the zeroed grenades have
    // to follow it, or the start would write the profile's stock over the zero.
    frame();
    player->inventory->selectWeapon(kRifle);
    grenades->ammo = 0;  // the player starts with the stock in the profile
  }
  // The engine outlives the test's own members: its last exits must not reach them.
  void TearDown() override { kit::MatchReports::of(engine).pickupOffered = nullptr; }
  void walkTo(Vector3 at) {
    player->transform().setPosition(at);
    frame();
  }
  // Lists the clip of every journal entry in order, whatever its kind, so an unexpected sound
  // fails a test as surely as a missing one.
  std::vector<std::string> sounds() {
    std::vector<std::string> clips;
    for (const AudioEvent& event : engine.audio().journal()) clips.push_back(event.clip);
    return clips;
  }
  // With `asTemplate` set, the box is an original for drops or a pool to copy, not one to be used
  // itself.
  AmmoPickup& grenadePickup(const std::string& name = "GrenadeBox", bool asTemplate = false) {
    auto& pickup = place<AmmoPickup>(name, {0, 0, 5}, asTemplate);
    pickup.weaponNumber = kGrenades;
    pickup.pickupSound = engine.audio().clip("reward");
    pickup.fullSound = engine.audio().clip("weapon_full");
    return pickup;
  }

  kit::PlayerCharacter* player = nullptr;
  kit::Weapon* rifle = nullptr;
  kit::Weapon* grenades = nullptr;
  std::vector<std::string> offers;
};

TEST(BulletsPickup, FillsTheWeaponInHandUpToItsMaximumSaysHowMuchAndGoes) {
  struct Case {
    int ammo, maxAmmo, toAdd, expected;
    const char* message;
  };
  // The message depends on whether the sum goes past the maximum, not on whether anything was
  // added: 29 + 1 just reaches 30 and still says "Ammo Added+1", while 27 + 5 = 32 is cut to 30
  // and says "Max Ammo" although 3 rounds went in.
  for (Case c : {Case{28, 30, 1, 29, "Ammo Added+1"}, Case{29, 30, 1, 30, "Ammo Added+1"},
                 Case{30, 30, 1, 30, "Max Ammo"}, Case{27, 30, 5, 30, "Max Ammo"}}) {
    SCOPED_TRACE(::testing::Message() << c.ammo << " of " << c.maxAmmo << " + " << c.toAdd);
    CombatScene scene;
    kit::PlayerCharacter& player = scene.addPlayer();
    kit::Weapon& rifle = scene.addWeapon(player, kRifle);
    rifle.haveWeapon = true;
    scene.registerMatch();
    auto& pickup = scene.place<BulletsAllpickup>("Bullets");
    pickup.ammoToAdd = c.toAdd;
    pickup.pickupSound = scene.engine.audio().clip("terminal_hacked");
    Handle<GameObject> pickupObject(&pickup.gameObject());
    scene.frame();
    player.inventory->selectWeapon(kRifle);
    // Set after the start-up frame and the selection, so that neither can change the numbers of
    // the case.
    rifle.ammo = c.ammo;
    rifle.maxAmmo = c.maxAmmo;

    pickup.PickUpItem();
    pickup.PickUpItem();  // a second contact in the same frame adds nothing more
    EXPECT_EQ(rifle.ammo, c.expected);
    EXPECT_EQ(scene.collected->text, c.message);
    EXPECT_TRUE(scene.collected->gameObject().activeSelf());
    EXPECT_THAT(scene.notes, ElementsAre("pickup bullets"));
    // An assertion that stops the test, because the next line indexes the first entry. One entry
    // also shows that the second contact made no sound.
    ASSERT_EQ(scene.engine.audio().journal().size(), 1u);
    // The sound belongs to a point in the world, where the pickup lay, and not to the pickup's
    // object, which is about to be removed.
    EXPECT_EQ(scene.engine.audio().journal()[0].source, "point (0, 0, 5) blend 1 pitch 1 range 1 to 500");
    scene.frame();
    EXPECT_FALSE(pickupObject);
  }
}

TEST_F(PickupsTest, AGrenadeBoxOffersItsButtonWhileThePlayerStandsInsideAndAddsAGrenadeWhenUsed) {
  AmmoPickup& box = grenadePickup();
  auto& body = box.gameObject().addComponent<BoxCollider>();  // what the use action's ray finds
  Handle<GameObject> boxObject(&box.gameObject());
  // The body has to be attached before this frame, in which the box finds its weapon by number and
  // turns off collisions between its body and the player.
  frame();
  EXPECT_EQ(box.weaponObj.get(), &grenades->gameObject());
  // The player walks through the box's body; only its trigger meets the player.
  EXPECT_TRUE(PhysicsWorld::of(engine).isCollisionIgnored(body, *player->getComponent<CharacterController>()));

  // Leaving and coming back has to offer the button again, so an unused box isn't spent by the
  // first visit.
  walkTo({0, 0, 5});
  walkTo({0, 0, 0});
  walkTo({0, 0, 5});
  EXPECT_THAT(offers, ElementsAre("GrenadeBox in", "GrenadeBox out", "GrenadeBox in"));
  box.PickUpItem();
  EXPECT_EQ(grenades->ammo, 1);
  EXPECT_EQ(player->inventory->current(), rifle);  // grenades are thrown, not taken in hand
  EXPECT_THAT(sounds(), ElementsAre("reward"));
  EXPECT_THAT(notes, ElementsAre("pickup grenade"));
  frame();
  EXPECT_FALSE(boxObject);
  EXPECT_EQ(offers.back(), "GrenadeBox out");  // the button goes with the box
}

TEST_F(PickupsTest, AFullWeaponOnlyHearsTheFullSoundAndTheBoxStaysUsable) {
  AmmoPickup& box = grenadePickup();
  Handle<GameObject> boxObject(&box.gameObject());
  frame();
  // The maximum from the set-up, so there is no room for another grenade.
  grenades->ammo = 5;
  box.PickUpItem();
  frame();
  EXPECT_EQ(grenades->ammo, 5);
  EXPECT_THAT(sounds(), ElementsAre("weapon_full"));
  EXPECT_THAT(notes, IsEmpty());
  ASSERT_TRUE(boxObject);

  // The same box is used again once there is room: being turned away must not mark it as used. It
  // adds one, from 3 to 4, and goes.
  grenades->ammo = 3;
  box.PickUpItem();
  EXPECT_EQ(grenades->ammo, 4);
  frame();
  EXPECT_FALSE(boxObject);
}

TEST_F(PickupsTest, AmmunitionForAWeaponNotOwnedYetMakesItOwnedAndInHandWithoutGoingPastTheMaximum) {
  kit::Weapon& ak = addWeapon(*player, 6);
  ak.ammo = 110;
  ak.maxAmmo = 120;
  auto& box = place<AmmoPickup>("AkAmmo");
  box.weaponNumber = 6;
  // 110 + 30 = 140 would pass the maximum, so the weapon stops at 120.
  box.ammoToAdd = 30;
  frame();
  box.PickUpItem();
  EXPECT_EQ(ak.ammo, 120);
  EXPECT_TRUE(ak.haveWeapon);
  EXPECT_EQ(player->inventory->current(), &ak);
  // Noted as bullets, not as a grenade, because 6 isn't the player's grenade number.
  EXPECT_THAT(notes, ElementsAre("pickup bullets"));
}

TEST_F(PickupsTest, AnAmmoBoxForAWeaponThePlayerLacksSaysSoAndDoesNothing) {
  // Capturing begins before the box starts, since the missing weapon is reported then and not at
  // the first use.
  LogCapture log;
  auto& box = place<AmmoPickup>("Launcher");
  box.weaponNumber = 4;
  Handle<GameObject> boxObject(&box.gameObject());
  frame();
  EXPECT_THAT(log.at(LogLevel::Error),
              ElementsAre(HasSubstr("AmmoPickup Launcher: the player has no weapon number 4")));
  box.PickUpItem();
  frame();
  EXPECT_TRUE(boxObject);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(PickupsTest, CoinsPayIntoCashOnceCountForTheWaveManagerAndAddUpForTheMatch) {
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::CashKey, 120);
  auto& coins = place<PickupCoins>("Coins");
  Handle<GameObject> coinsObject(&coins.gameObject());
  frame();
  coins.PickUpItem();
  coins.PickUpItem();  // both of the player's colliders report the contact
  // Coins pay 50 by default: 120 + 50 = 170. A second payment for the repeated contact would give
  // 220.
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue(GameConfiguration::CashKey, 0), 170);
  EXPECT_EQ(collected->text, "Coin Added+1");
  EXPECT_EQ(manager->CoinsCollected, 1);
  EXPECT_THAT(notes, ElementsAre("pickup coins"));
  frame();
  EXPECT_FALSE(coinsObject);

  auto& more = place<PickupCoins>("MoreCoins");
  more.CoinstoAdd = 30;
  more.PickUpItem();
  EXPECT_EQ(collected->text, "Coin Added+1");  // one coin, whatever it pays
  // 50 from the first bag and 30 from this one; the cash from before the match, 120, isn't part of
  // the total.
  EXPECT_EQ(PickupCoins::cashPaidThisMatch(), 80);

  // The next match (a new match object) starts from nothing; the cash stays paid.
  registerMatch();
  EXPECT_EQ(PickupCoins::cashPaidThisMatch(), 0);
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue(GameConfiguration::CashKey, 0), 200);
}

TEST_F(PickupsTest, CashStopsAtTheLargestIntInsteadOfOverflowing) {
  const int most = std::numeric_limits<std::int32_t>::max();
  // Only 10 below the limit, so the payment of 50 doesn't fit: a plain addition would overflow a
  // signed int, and the cash has to stop at the limit instead.
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::CashKey, most - 10);
  place<PickupCoins>("Coins").PickUpItem();
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue(GameConfiguration::CashKey, 0), most);
}

TEST_F(PickupsTest, ACoinDropTouchedByThePlayerGoesWithoutPaying) {
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::CashKey, 120);
  // `CoinPickup` and `PickupCoins` are separate types with different rules: contact with this one
  // leaves the same note and removes the object, but the cash stays at 120.
  auto& coin = place<CoinPickup>("Coin");
  Handle<GameObject> coinObject(&coin.gameObject());
  frame();
  walkTo({0, 0, 5});
  // The walk's own frame reports the contact; this one lets the removal take effect.
  frame();
  EXPECT_FALSE(coinObject);
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue(GameConfiguration::CashKey, 0), 120);
  EXPECT_THAT(notes, ElementsAre("pickup coins"));
}

// Fighters that drop a copy of `drop` on every third death, with a stay time of 5 s.
class DropsTest : public PickupsTest {
 protected:
  void killThree(GameObject& drop, int kind) {
    // Stands in for the match's own count. `deaths` isn't reset between calls, so a second round
    // counts 4, 5, 6 and again holds exactly one multiple of three.
    kit::MatchReports::of(engine).countFighterDeath = [this] { return ++deaths; };
    std::vector<kit::CharacterDamage*> fighters;
    for (int i = 0; i < 3; ++i) {
      GameObject& fighter = engine.createObject("Fighter");
      // Away from the player at the origin; the third fighter, i = 2, stands at z 20, which is
      // where the drop appears.
      fighter.transform().localPosition = {20.0f, 0.0f, 10.0f * static_cast<float>(i)};
      fighters.push_back(&fighter.addComponent<kit::CharacterDamage>());
      auto& dropper = fighter.addComponent<kit::DeathDrop>();
      dropper.dropObject = Handle<GameObject>(&drop);
      dropper.dropKind = kind;
      dropper.gunStayTime = 5.0f;
    }
    // Lets the fighters and their droppers start before the fatal hits.
    frame();
    kit::DamageInfo shot;
    shot.amount = 1000.0f;
    for (kit::CharacterDamage* fighter : fighters) fighter->takeDamage(shot);
  }
  template <class P>
  std::vector<P*> dropped() const {
    std::vector<P*> found;
    // Only root objects are searched, so a pickup parented to something else isn't found. The
    // pointers last only as long as the drops, so search again after running frames.
    for (Transform* root : engine.rootTransforms()) {
      if (auto* pickup = root->gameObject().getComponent<P>()) found.push_back(pickup);
    }
    return found;
  }
  int deaths = 0;
};

TEST_F(DropsTest, AThirdDeathDropsAGrenadeBoxThatGoesAfterItsStayTimeOfGameTimeStretchedBySlowMotion) {
  for (float timeScale : {1.0f, 0.1f}) {
    SCOPED_TRACE(::testing::Message() << "time scale " << timeScale);
    AmmoPickup& box = grenadePickup("GrenadeDrop", true);
    engine.setTimeScale(timeScale);
    killThree(box.gameObject(), static_cast<int>(kit::DropKind::AmmoPickup));
    ASSERT_EQ(dropped<AmmoPickup>().size(), 1u);
    AmmoPickup& drop = *dropped<AmmoPickup>()[0];
    Handle<GameObject> dropObject(&drop.gameObject());
    EXPECT_DOUBLE_EQ(drop.startTime, engine.time().time);
    // While it stays, the player can stand in it (the third fighter stood at z 20 facing +z).
    walkTo({20, 0, 20.45f});
    run(0.5);
    EXPECT_TRUE(drop.playerIsInside());
    // The run counts real seconds, while the stay of 5 s is game time. At scale 1 this brings the
    // total to about 4.8 s, and the 0.4 s below pass the limit. At scale 0.1 it is 49.8 s, or 4.98
    // s of game time, and the same 0.4 s add 0.04 to reach 5.02.
    run(5.0 / timeScale - 0.7);
    ASSERT_TRUE(dropObject);
    run(0.4);
    EXPECT_FALSE(dropObject);
    EXPECT_EQ(offers.back(), "GrenadeDrop out");
    // Back outside, so that the next round's drop is entered afresh.
    walkTo({0, 0, 0});
  }
}

TEST_F(DropsTest, AThirdDeathDropsACoinThatGoesAfterItsStayTime) {
  GameObject& coinTemplate = place<CoinPickup>("CoinDrop", {0, 0, 0}, true).gameObject();
  killThree(coinTemplate, static_cast<int>(kit::DropKind::CoinPickup));
  ASSERT_EQ(dropped<CoinPickup>().size(), 1u);
  EXPECT_DOUBLE_EQ(dropped<CoinPickup>()[0]->startTime, engine.time().time);
  // 4.8 s falls short of the 5 s stay, and the further 0.4 s pass it.
  run(4.8);
  EXPECT_EQ(dropped<CoinPickup>().size(), 1u);
  run(0.4);
  EXPECT_THAT(dropped<CoinPickup>(), IsEmpty());
}

TEST_F(PickupsTest, UsedPooledPickupsGoBackToThePoolAndTheMarksStuckInThemToo) {
  GameObject& mark = makeTemplate("BulletMark");
  mark.addComponent<kit::Decal>();
  std::vector<kit::PoolEntry> entries{kit::PoolEntry{Handle<GameObject>(&mark), 0}};
  // Pool indices count from 1: the mark, first in the list, has index 1, and the size after adding
  // an entry is that entry's index. The pickups below get 2, 3, 4 and 5.
  auto registration = [&](GameObject& original) {
    entries.push_back(kit::PoolEntry{Handle<GameObject>(&original), 0});
    return static_cast<int>(entries.size());
  };
  int ammo = registration(grenadePickup("GrenadeBox", true).gameObject());
  int bullets = registration(place<BulletsAllpickup>("Bullets", {0, 0, 5}, true).gameObject());
  int coins = registration(place<PickupCoins>("Coins", {0, 0, 5}, true).gameObject());
  int coin = registration(place<CoinPickup>("Coin", {0, 0, 5}, true).gameObject());
  auto& pool = engine.createObject("Pool").addComponent<kit::ObjectPool>();
  // Has to be filled before the frame below, in which the pool starts.
  pool.entries = entries;
  frame();

  auto takeWithMark = [&](int index) -> GameObject& {
    GameObject& pickup = *pool.take(index, {0, 0, 5}, {});
    // Sticks a bullet mark to the pickup as its child. When the pickup goes back, the mark must
    // return to its own entry and not stay attached.
    pool.take(1, {0, 0, 5}, {})->transform().setParent(&pickup.transform());
    return pickup;
  };
  GameObject& ammoBox = takeWithMark(ammo);
  GameObject& bulletsBox = takeWithMark(bullets);
  GameObject& coinsBag = takeWithMark(coins);
  // The coin isn't used by a call like the other three; the walk below collects it by contact.
  takeWithMark(coin);
  frame();
  ammoBox.getComponent<AmmoPickup>()->PickUpItem();
  bulletsBox.getComponent<BulletsAllpickup>()->PickUpItem();
  coinsBag.getComponent<PickupCoins>()->PickUpItem();
  walkTo({0, 0, 5});
  frame();
  for (int index : {ammo, bullets, coins, coin}) {
    SCOPED_TRACE(::testing::Message() << "registration " << index);
    EXPECT_EQ(pool.available(index), 1u);
  }
  // One mark from each of the four pickups.
  EXPECT_EQ(pool.available(1), 4u);
  // One note from the bag of coins and one from the coin touched on the walk.
  EXPECT_THAT(notes, Contains("pickup coins").Times(2));

  // Taken again, a pooled pickup is usable anew.
  pool.take(coins, {0, 0, 5}, {})->getComponent<PickupCoins>()->PickUpItem();
  // 50 from the first use and 50 from this one; the coin paid nothing. A bag that still counted as
  // used would leave the total at 50.
  EXPECT_EQ(PickupCoins::cashPaidThisMatch(), 100);
}

}  // namespace
}  // namespace iw::test
