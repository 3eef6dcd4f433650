/*
 * Drives the player's trigger and contact handling: tagged volumes are placed on the player, the
 * engine steps, and the tests look at what changed in hit points, cash, ammo, notes, HUD elements
 * and tags. The player, HUD, match controller and `notes` come from the shared fixture, so a test
 * that loops over cases has to put them back itself. The flag tests keep the player inside a
 * volume for a measured time, which fills a bar, and then check what a full bar or an early exit
 * leads to.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "PlayerGlueFixture.h"
#include "combat/BulletsAllpickup.h"
#include "combat/PickupCoins.h"
#include "engine/world/Animator.h"
#include "kit/HealthKitPickup.h"
#include "support/LogCapture.h"

namespace iw::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

using PlayerTriggerTest = PlayerGlueTest;

// The three pickup cases expect a note and one changed number, the gift and flag cases expect one
// HUD element, and the last three expect no visible effect.
TEST_F(PlayerTriggerTest, EachTagDoesOnlyItsOwnStep) {
  struct Case {
    const char* tag;
    const char* taken;  // the pickup note, if one is taken
    bool giftPanel, flagBar;
  };
  for (const Case& c :
       {Case{"pickuphealthkit", "pickup health", false, false}, Case{"pickupcoins", "pickup coins", false, false},
        Case{"pickupbullets", "pickup bullets", false, false}, Case{"WeaponGift", nullptr, true, false},
        Case{"Flag", nullptr, false, true}, Case{"CheckPoint", nullptr, false, false},
        Case{"FinalCheckPoint", nullptr, false, false}, Case{"Untagged", nullptr, false, false}}) {
    SCOPED_TRACE(c.tag);
    walkTo({50, 0, 0});
    // Both HUD elements start hidden, so one that shows after the step was opened by this case's
    // tag.
    stat->weaponGiftPanel->setActive(false);
    flagBar->gameObject().setActive(false);
    // Starting values give exact results: 50 + 25 = 75 hit points and 10 + 5 = 15 rounds. Cash
    // carries over from case to case, so it is compared with a reading taken just before.
    player->hitPoints = 50.0f;
    kit::Weapon& inHand = *inventory->current();
    inHand.ammo = 10;
    int cashBefore = cash();
    notes.clear();
    // Every volume carries every pickup the player's trigger takes; only its tag decides.
    GameObject& entered = volume(c.tag, {50, 0, 0});
    entered.addComponent<kit::HealthKitPickup>();
    entered.addComponent<PickupCoins>();
    entered.addComponent<BulletsAllpickup>().ammoToAdd = 5;
    // Taken before the step because a pickup is destroyed when used. After that `entered` dangles,
    // so it may only be touched inside the `if (handle)` block below.
    Handle<GameObject> handle(&entered);
    LogCapture log;
    step();

    // Null becomes an empty string, since comparing a std::string with a null pointer is
    // undefined. The empty string matches no pickup name, so the other tags expect unchanged
    // values.
    const std::string taken = c.taken ? c.taken : "";
    EXPECT_EQ(player->hitPoints, taken == "pickup health" ? 75.0f : 50.0f);
    EXPECT_EQ(cash(), cashBefore + (taken == "pickup coins" ? 50 : 0));
    EXPECT_EQ(inHand.ammo, taken == "pickup bullets" ? 15 : 10);
    EXPECT_EQ(notes, c.taken ? std::vector<std::string>{taken} : std::vector<std::string>{});
    EXPECT_EQ(!handle, c.taken != nullptr);  // a pickup taken goes
    EXPECT_EQ(stat->weaponGiftPanel->activeSelf(), c.giftPanel);
    EXPECT_EQ(controller->temp == handle, c.giftPanel);
    EXPECT_EQ(flagBar->gameObject().activeSelf(), c.flagBar);
    EXPECT_THAT(log.texts(), IsEmpty());
    if (handle) {
      // Without a story manager a checkpoint stays where it is.
      EXPECT_TRUE(entered.activeSelf());
      EXPECT_EQ(entered.tag(), c.tag);
      // Clears the spot; otherwise this volume would still overlap the player when the next case
      // places its own there.
      engine.destroy(entered);
    }
    // The gift case leaves its box here, and the next case must start with none.
    controller->temp.reset();
  }
}

// The tag alone selects the step, so a volume can carry the tag without the component it promises.
// ElementsAre also fixes the order: the errors must come in the order in which the volumes were
// created.
TEST_F(PlayerTriggerTest, APickupVolumeWithoutItsPickupIsAnErrorNamingTheObject) {
  LogCapture log;
  for (const char* tag : {"pickuphealthkit", "pickupcoins", "pickupbullets"}) volume(tag, {0, 0, 0}).setName("Broken");
  step();
  EXPECT_THAT(log.at(LogLevel::Error), ElementsAre("Broken: tagged pickuphealthkit but carries no HealthKitPickup",
                                                   "Broken: tagged pickupcoins but carries no PickupCoins",
                                                   "Broken: tagged pickupbullets but carries no BulletsAllpickup"));
  EXPECT_THAT(notes, IsEmpty());
}

// Looks at the tag, which is the guard: once it reads "Untagged" the volume no longer matches,
// although the object stays active.
TEST_F(PlayerTriggerTest, TheFinalDestinationFiresOnceAndIsUntaggedAfterwards) {
  GameObject& goal = volume("FinalDestination", {0, 0, 0});
  step();
  EXPECT_EQ(goal.tag(), "Untagged");
  EXPECT_TRUE(goal.activeSelf());
}

// Walking away closes the panel but must not clear `temp`, which still names the box afterwards.
TEST_F(PlayerTriggerTest, LeavingAGiftBoxHidesItsPanelAndKeepsTheBox) {
  GameObject& box = volume("WeaponGift", {0, 0, 0});
  step();
  ASSERT_TRUE(stat->weaponGiftPanel->activeSelf());
  walkTo({30, 0, 0});
  EXPECT_FALSE(stat->weaponGiftPanel->activeSelf());
  EXPECT_EQ(controller->temp.get(), &box);
}

// The door is built by hand with a plain collider instead of through `volume`. Its Animator starts
// disabled, so being enabled is the sign that the door opened, and the cleared tag keeps a further
// bump from opening it again.
TEST_F(PlayerTriggerTest, ADoorOpensByItsAnimationOnceWhenBumpedInto) {
  walkTo({0, 0, -20});
  GameObject& door = object("Door", true);
  door.setTag("Door");
  door.transform().setLocalPosition({0, 0, -20});
  door.addComponent<BoxCollider>();
  auto& animation = door.addComponent<Animator>();
  animation.setEnabled(false);
  step();
  EXPECT_TRUE(animation.enabled());
  EXPECT_EQ(door.tag(), "Untagged");
}

// --- Capture flags -------------------------------------------------------------------------------

class FlagCaptureTest : public PlayerGlueTest {
 protected:
  // Enters the flag and stands in it for `seconds` of contact.
  void holdFlag(double seconds) {
    // A failed ASSERT in this helper ends only the helper; the calling test carries on with its
    // own checks.
    flag = Handle<GameObject>(&volume("Flag", {0, 0, 0}));
    step();
    ASSERT_TRUE(flagBar->gameObject().activeSelf());
    // Rounded to the nearest step, because a quotient just under a whole number would lose a step
    // if it were cut off.
    step(static_cast<int>(std::lround(seconds / kStep)));
  }
  Handle<GameObject> flag;
};

// At 0.5 a second, 1.9 s fills 0.95 of the bar. Red is what remains (1 - 0.95 = 0.05) and green is
// the fill itself. Leaving puts both back to the empty state instead of keeping the progress.
TEST_F(FlagCaptureTest, TheBarFillsAtItsSpeedFromRedToGreenAndLeavingLosesEverything) {
  holdFlag(1.9);
  EXPECT_NEAR(flagBar->fillAmount, 0.95f, 1e-4f);
  EXPECT_NEAR(flagBar->color.r, 0.05f, 1e-4f);
  EXPECT_NEAR(flagBar->color.g, 0.95f, 1e-4f);
  EXPECT_TRUE(flag);

  walkTo({30, 0, 0});
  EXPECT_EQ(flagBar->fillAmount, 0.0f);
  EXPECT_EQ(flagBar->color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(flagBar->gameObject().activeSelf());
  EXPECT_THAT(notes, Not(Contains("flag captured")));
}

// A full bar takes 1 / 0.5 = 2 s; the extra 0.06 s leaves room for the last step to cross the
// mark.
TEST_F(FlagCaptureTest, TwoSecondsAtHalfASecondCaptureTheLevelFlagOfAWavesMatch) {
  LogCapture log;
  holdFlag(2.06);
  EXPECT_FALSE(flag);
  EXPECT_FALSE(flagBar->gameObject().activeSelf());
  EXPECT_EQ(flagBar->fillAmount, 0.0f);
  EXPECT_EQ(clipStarts(kFlagClip), 1);
  EXPECT_THAT(notes, ElementsAre("flag captured"));
  EXPECT_THAT(log.texts(), Contains("Call From FlagCaptured"));
  EXPECT_TRUE(stat->CompletePanel->activeSelf());
  EXPECT_EQ(controller->flagCapturedNumbers, 0);
}

// Mode 0 with the infinite setting at "No" is the combination left out here. Each case misses it
// by one setting, and the flag still disappears with its sound but completes nothing.
TEST_F(FlagCaptureTest, OutsideAWavesMatchByLevelTheFlagOnlyGoesWithItsSound) {
  struct Case {
    int mode;
    const char* infinite;
  };
  for (const Case& c : {Case{1, "No"}, Case{0, "Yes"}, Case{2, "No"}}) {
    SCOPED_TRACE(c.mode);
    GameConfiguration::SetSelectedMode(c.mode);
    GameConfiguration::SetStringKeyValue(GameConfiguration::InfiniteModeKey, c.infinite);
    // The mode and the infinite setting are written first so that the match starts with them.
    startMatch();
    LogCapture log;
    // The sound count runs on through the cases, so each one expects one more than it found.
    int sounds = clipStarts(kFlagClip);
    holdFlag(2.06);
    EXPECT_FALSE(flag);
    EXPECT_EQ(clipStarts(kFlagClip), sounds + 1);
    EXPECT_THAT(log.texts(), Not(Contains("Call From FlagCaptured")));
    EXPECT_FALSE(stat->CompletePanel->activeSelf());
    EXPECT_EQ(controller->flagCapturedNumbers, 0);  // no story route counts milestones here
  }
}

}  // namespace
}  // namespace iw::test
