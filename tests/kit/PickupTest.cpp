/*
 * Checks what a pickup does from being placed to being gone: how the player's contact offers or
 * takes it, what it gives, and how it leaves the scene. The removal test builds a new scene for
 * each case, because the time scale and the pool differ between them. The others share a fixture
 * that listens to the match reports and collects messages and offers in order, so a test can
 * compare the whole sequence. Contact comes from moving the player and running a frame, while
 * PickUpItem stands for the button and works without contact.
 */
#include <gmock/gmock.h>

#include "PickupScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/Decal.h"
#include "kit/HealthKitPickup.h"
#include "kit/MatchReports.h"
#include "kit/ObjectPool.h"
#include "kit/WeaponPickup.h"
#include "support/LogCapture.h"

namespace iw::kit {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A pickup at `at` with a 2 m trigger box.
template <class P>
P& placePickup(Engine& engine, const std::string& name, Vector3 at) {
  GameObject& object = engine.createObject(name);
  object.transform().setLocalPosition(at);
  auto& trigger = object.addComponent<BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = Vector3{2.0f};
  return object.addComponent<P>();
}

TEST(PickupRemoval, ADropGoesAfterItsStayTimeOfGameTimeToThePoolOrForGoodAndItsMarksSurviveIt) {
  struct Case {
    float timeScale;
    bool pooled;
  };
  // The slowed case tells game time from real time: at scale 0.1 a stay of 5 seconds lasts 50 real
  // seconds.
  for (Case c : {Case{1.0f, false}, Case{1.0f, true}, Case{0.1f, false}}) {
    SCOPED_TRACE(::testing::Message() << "time scale " << c.timeScale << (c.pooled ? ", pooled" : ""));
    test::PickupScene scene;
    GameObject& kitTemplate = scene.makeTemplate("Drop");
    kitTemplate.addComponent<HealthKitPickup>();
    GameObject& markTemplate = scene.makeTemplate("BulletMark");
    markTemplate.addComponent<Decal>();
    auto& pool = scene.engine.createObject("Pool").addComponent<ObjectPool>();
    // Neither registration makes copies up front, so a count of 1 at the end can only be the
    // object that was handed back.
    pool.entries = {PoolEntry{Handle<GameObject>(&kitTemplate), 0}, PoolEntry{Handle<GameObject>(&markTemplate), 0}};
    // Moves the clock off zero, so the startTime check below cannot pass merely because the field
    // was never set.
    scene.run(1.0);

    GameObject& drop = c.pooled ? *pool.take(1, {0, 0, 5}, {}) : scene.engine.instantiate(kitTemplate);
    // In the cases without a pool the drop is destroyed, after which the reference must not be
    // used; the handle tells whether it still exists.
    Handle<GameObject> dropHandle(&drop);
    pool.take(2, {0, 0, 5}, {})->transform().setParent(&drop.transform());
    auto& kit = *drop.getComponent<HealthKitPickup>();
    scene.engine.setTimeScale(c.timeScale);
    kit.startRoutine(kit.DestroyWeapon(5.0f));
    EXPECT_DOUBLE_EQ(kit.startTime, scene.engine.time().time);

    // Looks just before and just after the end of the stay. At scale 1 that is 4.8 and 5.2 seconds
    // of game time; at scale 0.1 it is 49.8 and 50.2 real seconds, or 4.98 and 5.02 of game time.
    scene.run(5.0 / c.timeScale - 0.2);
    ASSERT_TRUE(dropHandle);
    EXPECT_TRUE(drop.activeInHierarchy());
    scene.run(0.4);
    if (c.pooled) {
      ASSERT_TRUE(dropHandle);
      EXPECT_FALSE(drop.activeSelf());
      EXPECT_EQ(pool.available(1), 1u);
    } else {
      EXPECT_FALSE(dropHandle);
    }
    EXPECT_EQ(pool.available(2), 1u);  // the mark went back to the pool instead of going with the drop
  }
}

class PickupTest : public ::testing::Test, protected test::PickupScene {
 protected:
  // The report callbacks are set before the player exists, so nothing from the first frame on is
  // missed. They write to members of the fixture, and each test gets a fixture of its own.
  void SetUp() override {
    engine.prefs().setInt("SoundKey", 1);
    MatchReports& reports = MatchReports::of(engine);
    reports.pickupMessage = [this](const std::string& message) { messages.push_back(message); };
    reports.pickupOffered = [this](KitPickup& pickup, bool inside) {
      offers.push_back(pickup.gameObject().name() + (inside ? " in" : " out"));
    };
    player = &addPlayer();
    frame();
  }
  // Places the player there directly rather than walking; the frame that follows is what lets the
  // triggers notice the player entering or leaving.
  void walkTo(Vector3 at) {
    player->transform().setPosition(at);
    frame();
  }
  PlayerCharacter* player = nullptr;
  std::vector<std::string> messages, offers;
};

TEST_F(PickupTest, AnAutomaticHealthKitHealsOnContactUpToTheMaximumOnceShowsItAndSounds) {
  auto& kit = placePickup<HealthKitPickup>(engine, "Medkit", {0, 0, 5});
  kit.automatic = true;
  kit.pickupSound = engine.audio().clip("pickup_health");
  Handle<GameObject> kitObject(&kit.gameObject());
  player->applyDamage(60.0f);
  walkTo({0, 0, 5});
  // The player starts at 100, so 60 damage leaves 40 and the kit's 25 brings it to 65.
  EXPECT_FLOAT_EQ(player->hitPoints, 65.0f);
  EXPECT_FALSE(kitObject);
  EXPECT_THAT(messages, ElementsAre("Health +25"));
  ASSERT_EQ(engine.audio().journal().size(), 1u);
  const AudioEvent& shot = engine.audio().journal()[0];
  EXPECT_EQ(shot.clip, "pickup_health");
  EXPECT_FLOAT_EQ(shot.volume, 0.75f);
  // The sound's source is a point in the world at the kit's position, not the kit itself, which is
  // already gone by this check.
  EXPECT_EQ(shot.source, "point (0, 0, 5) blend 1 pitch 1 range 1 to 500");

  // Taken twice before it is gone (the game's glue and its own contact), it heals once; never past the maximum.
  auto& second = placePickup<HealthKitPickup>(engine, "Medkit2", {0, 0, -20});
  // 65 + 50 would be 115, so this reaches the cap of 100. The cap would hide a second heal, so the
  // message count of 2 in all is what shows that the repeated call did nothing.
  second.healthToAdd = 50.0f;
  second.PickUpItem();
  second.PickUpItem();
  EXPECT_FLOAT_EQ(player->hitPoints, 100.0f);
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(PickupTest, AButtonHealthKitOffersItsButtonWhileThePlayerStandsInsideAndHealsOnlyWhenTaken) {
  auto& kit = placePickup<HealthKitPickup>(engine, "Medkit", {0, 0, 5});
  GameObject& button = engine.createObject("PickupHealthButton");
  // Hidden to begin with, so that its showing up later is the kit's doing.
  button.setActive(false);
  kit.pickupButton = Handle<GameObject>(&button);
  player->applyDamage(50.0f);

  walkTo({0, 0, 5});
  EXPECT_TRUE(button.activeSelf());
  EXPECT_TRUE(kit.playerIsInside());
  EXPECT_FLOAT_EQ(player->hitPoints, 50.0f);
  walkTo({0, 0, 0});
  EXPECT_FALSE(button.activeSelf());
  walkTo({0, 0, 5});
  kit.PickUpItem();
  frame();
  EXPECT_FLOAT_EQ(player->hitPoints, 75.0f);
  EXPECT_FALSE(button.activeSelf());  // the kit went while the player stood in it
  // The last "out" comes from the kit's removal, not from walking away. Without it, whoever shows
  // the offer would keep it up for a kit that no longer exists.
  EXPECT_THAT(offers, ElementsAre("Medkit in", "Medkit out", "Medkit in", "Medkit out"));
}

TEST_F(PickupTest, AWeaponPickupHandsOverItsWeaponOwnedWithAMagazineMoreUpToTheMaximumAndInHand) {
  Weapon& pistol = addWeapon(*player, 1);
  Weapon& rifle = addWeapon(*player, 6);
  // The numbers cover both outcomes: the first magazine gives 5 + 30 = 35, under the maximum, and
  // the second would give 65 and is held at 40.
  rifle.ammo = 5;
  rifle.maxAmmo = 40;
  rifle.bulletsPerClip = 30;
  frame();
  auto& first = placePickup<WeaponPickup>(engine, "Rifle", {0, 0, 5});
  auto& second = placePickup<WeaponPickup>(engine, "Rifle2", {0, 0, 8});
  first.weaponNumber = second.weaponNumber = 6;
  Handle<GameObject> firstObject(&first.gameObject());
  // Puts the other weapon in hand first, so that the rifle being current afterwards proves the
  // pickup switched to it.
  player->inventory->selectWeapon(1);
  ASSERT_EQ(player->inventory->current(), &pistol);

  walkTo({0, 0, 5});
  EXPECT_THAT(offers, ElementsAre("Rifle in"));
  first.PickUpItem();
  EXPECT_TRUE(rifle.haveWeapon);
  EXPECT_EQ(rifle.ammo, 35);
  EXPECT_EQ(player->inventory->current(), &rifle);
  frame();
  EXPECT_FALSE(firstObject);
  // Taken from a distance: the player stands at z 5, while this pickup's box spans z 7 to 9.
  second.PickUpItem();
  EXPECT_EQ(rifle.ammo, 40);
}

TEST_F(PickupTest, AWeaponPickupForAWeaponThePlayerLacksSaysSoAndStays) {
  auto& pickup = placePickup<WeaponPickup>(engine, "Launcher", {0, 0, 5});
  pickup.weaponNumber = 9;
  iw::test::LogCapture log;
  // No weapon was added to this player, so number 9 cannot be found. The pickup must remain in the
  // scene, since it has handed nothing over.
  pickup.PickUpItem();
  frame();
  EXPECT_FALSE(pickup.removed());
  EXPECT_THAT(log.at(LogLevel::Error),
              ElementsAre(HasSubstr("WeaponPickup Launcher: the player has no weapon number 9")));
}

}  // namespace
}  // namespace iw::kit
