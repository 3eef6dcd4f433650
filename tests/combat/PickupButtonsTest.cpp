/*
 * Drives the player's pickup controller through its button handlers and through trigger volumes,
 * and checks the stocks, the banner, the notes and the objects that are removed. The shared
 * fixture has already started one controller in a small match, so tests act on it directly and
 * call the handlers in place of a click. Time moves only through steps of 0.02 s, so 50 steps make
 * a second, and contacts and removals show after a step. The medikit stock lives in the
 * controller, in the profile and in a label, and the three have to agree.
 */
#include <gmock/gmock.h>

#include "PlayerGlueFixture.h"
#include "kit/CharacterDamage.h"
#include "kit/HealthKitPickup.h"
#include "kit/MatchReports.h"
#include "kit/WeaponPickup.h"
#include "support/LogCapture.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using PickupButtonsTest = PlayerGlueTest;

// --- Medikits ------------------------------------------------------------------------------------

TEST_F(PickupButtonsTest, TheStockIsLoadedAtSetUpAndAHealthPickupWithoutAPickupStillAddsOne) {
  Handle<Text> otherText = text("OtherText");
  // A handle, because the duplicate removes its own object during the steps below and a reference
  // would dangle.
  Handle<CustomCharacterController> second(&object("Player2", true).addComponent<CustomCharacterController>());
  second->medicKitText = otherText;
  step(2);
  EXPECT_EQ(CustomCharacterController::instance.get(), controller);
  EXPECT_FALSE(second);  // the second copy removed its object before loading anything
  EXPECT_TRUE(otherText->text.empty());

  // The next match's controller starts from the stock in the profile.
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::KEY_MEDIKIT, 3);
  // The old controller has to be gone, with a step for the removal, before the next one starts;
  // otherwise the new one would count as the second copy.
  engine.destroy(controller->gameObject());
  step();
  auto& next = object("NextPlayer", true).addComponent<CustomCharacterController>();
  // Wired before the step in which the controller starts, as loading the stock writes it to this
  // text.
  next.medicKitText = otherText;
  step();
  ASSERT_EQ(CustomCharacterController::instance.get(), &next);
  EXPECT_EQ(otherText->text, "3");

  // No pickup object is on offer here, and the stock still goes from 3 to 4 in the field, the
  // profile and the label.
  next.HealthPickup();
  EXPECT_EQ(next.totalMedicKitsAvailable, 4);
  EXPECT_EQ(storedMedicKits(), 4);
  EXPECT_EQ(otherText->text, "4");
  EXPECT_THAT(notes, ElementsAre("pickup medikit"));
}

TEST_F(PickupButtonsTest, AMedikitRefillsToTheFullHitPointsOfTheModeAndASecondPressOnlyLogs) {
  struct Case {
    int mode;
    int healthTalent;  // its level; each level adds 15 to the mode's full hit points
    float hitPoints;
  };
  // Mode 0 refills to 200 and mode 2 to 20, plus 15 a level: 200 + 4 * 15 = 260 and 20 + 2 * 15 =
  // 50. In mode 1 the 35 hit points stay at either level, although the medikit is spent and the
  // bar is filled.
  for (const Case& c : {Case{0, 0, 200.0f}, Case{2, 0, 20.0f}, Case{1, 0, 35.0f}, Case{0, 4, 260.0f}, Case{2, 2, 50.0f},
                        Case{1, 4, 35.0f}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", health talent " << c.healthTalent);
    GameConfiguration::SetSelectedMode(c.mode);
    startMatch();
    // Stored after the match has started, so the refill has to read the level when the button is
    // pressed.
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::ItemLevelKey(0), c.healthTalent);
    controller->totalMedicKitsAvailable = 1;
    player->hitPoints = 35.0f;
    player->healthBar->fillAmount = 0.35f;
    // The notes gather over all cases, so they are cleared to let the exact match below count this
    // press alone.
    notes.clear();
    LogCapture log;
    controller->RefillPlayerHealth();
    EXPECT_EQ(player->hitPoints, c.hitPoints);
    EXPECT_EQ(player->healthBar->fillAmount, 1.0f);
    EXPECT_EQ(storedMedicKits(), 0);
    EXPECT_EQ(controller->medicKitText->text, "0");
    EXPECT_THAT(notes, ElementsAre("medikit used"));

    // Lowered again so that a refill without a medikit would show. The stock is 0 now: the press
    // is logged, but no second note follows and the stock doesn't go negative.
    player->hitPoints = 35.0f;
    controller->RefillPlayerHealth();
    EXPECT_EQ(player->hitPoints, 35.0f);
    EXPECT_EQ(controller->totalMedicKitsAvailable, 0);
    EXPECT_EQ(storedMedicKits(), 0);
    EXPECT_THAT(log.texts(), ElementsAre("Medic Button Clicked", "Medic Button Clicked"));
    EXPECT_EQ(notes.size(), 1u);
  }
}

TEST_F(PickupButtonsTest, AFallenPlayerKeepsTheMedikit) {
  GameConfiguration::SetSelectedMode(2);  // a team battle revives the player later
  startMatch();
  controller->totalMedicKitsAvailable = 1;
  player->applyDamage(500.0f);
  ASSERT_TRUE(player->dead());
  // Leaves out whatever was noted up to the death, so the check covers the press alone.
  notes.clear();
  controller->RefillPlayerHealth();
  EXPECT_EQ(controller->totalMedicKitsAvailable, 1);
  EXPECT_THAT(notes, IsEmpty());
}

// --- Buttons offered by the kit's pickups ----------------------------------------------------------

TEST_F(PickupButtonsTest, StandingInAButtonHealthKitOffersTheHealthButtonAndPressingItStocksAMedikit) {
  // The player is in place before the volume appears, so the offer has to come for someone already
  // standing inside.
  walkTo({0, 0, 40});
  GameObject& kitObject = volume("Usable", {0, 0, 40});
  kitObject.addComponent<kit::HealthKitPickup>();
  Handle<GameObject> kit(&kitObject);
  step();
  EXPECT_TRUE(controller->pickupHealthBtn->gameObject().activeSelf());
  EXPECT_EQ(controller->toDestroyPickup, kit);

  controller->HealthPickup();
  // The removal takes effect in this step; the handle then reads as empty and the button goes with
  // the kit.
  step();
  EXPECT_FALSE(kit);
  EXPECT_FALSE(controller->toDestroyPickup);
  EXPECT_FALSE(controller->pickupHealthBtn->gameObject().activeSelf());  // it went while the player stood in it
  EXPECT_EQ(player->hitPoints, 100.0f);
  EXPECT_EQ(controller->totalMedicKitsAvailable, 1);
}

TEST_F(PickupButtonsTest, AWeaponPickupIsOfferedWhileInsideAndTheWeaponButtonPutsItsWeaponInHand) {
  walkTo({0, 0, 40});
  GameObject& rifleObject = volume("Usable", {0, 0, 40});
  auto& rifle = rifleObject.addComponent<kit::WeaponPickup>();
  rifle.weaponNumber = 6;
  step();
  EXPECT_TRUE(controller->pickUpWeaponBtn->gameObject().activeSelf());
  EXPECT_EQ(controller->weaponToPickup.get(), &rifle);
  // Walking out has to withdraw both the button and the weapon behind it; walking back in renews
  // the offer for the press below.
  walkTo({0, 0, 0});
  EXPECT_FALSE(controller->pickUpWeaponBtn->gameObject().activeSelf());
  EXPECT_FALSE(controller->weaponToPickup);
  walkTo({0, 0, 40});

  controller->GunPickup();
  step();
  ASSERT_NE(inventory->current(), nullptr);
  EXPECT_EQ(inventory->current()->weaponNumber, 6);
  EXPECT_TRUE(inventory->current()->haveWeapon);
  EXPECT_FALSE(controller->weaponToPickup);
  EXPECT_FALSE(controller->toDestroyPickup);
  EXPECT_FALSE(controller->pickUpWeaponBtn->gameObject().activeSelf());
  EXPECT_FALSE(bannerImage->gameObject().activeSelf());  // a weapon shows no banner
  // The order counts: the pickup is noted before the weapon comes into the hand.
  EXPECT_THAT(notes, ElementsAre("pickup weapon", "weapon 6"));

  controller->GunPickup();  // nothing offered any more
  EXPECT_EQ(notes.size(), 2u);
}

TEST_F(PickupButtonsTest, TheGrenadeButtonAddsAGrenadeToTheStockAndRemovesThePickup) {
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::KEY_GRENADE, 2);
  GameObject& box = object("GrenadeBox", true);
  // Offered by hand, so the test needs no trigger volume and no walk.
  controller->toDestroyPickup = Handle<GameObject>(&box);
  controller->GrenadePickup();
  step();
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_GRENADE, 0), 3);
  EXPECT_FALSE(controller->toDestroyPickup);
  EXPECT_EQ(engine.find("GrenadeBox"), nullptr);
  EXPECT_EQ(bannerImage->sprite.name, "grenade");
  EXPECT_THAT(notes, ElementsAre("pickup grenade"));
}

// --- The banner ----------------------------------------------------------------------------------

TEST_F(PickupButtonsTest, TheBannerClimbsAndFadesForASecondThenLingersHidesAndReturns) {
  controller->CoinPickup();
  EXPECT_TRUE(bannerImage->gameObject().activeSelf());
  EXPECT_EQ(bannerImage->sprite.name, "coin");
  EXPECT_EQ(controller->totalCoinsPickedUp, 1);
  // Half a second, the middle of the climb.
  step(25);
  float halfway = bannerImage->transform().position().y;
  EXPECT_GT(halfway, 0.0f);
  EXPECT_NEAR(bannerImage->color.a, 1.0f, 0.05f);
  EXPECT_EQ(bannerLabel->color, bannerImage->color);
  // The colour channels aren't clamped to 1: red keeps its 255 while the alpha changes.
  EXPECT_EQ(bannerImage->color.r, 255.0f);
  step(25);
  EXPECT_GT(bannerImage->transform().position().y, halfway);
  EXPECT_LT(bannerImage->transform().position().y, CustomCharacterController::kBannerRise);
  EXPECT_TRUE(bannerImage->gameObject().activeSelf());  // lingering at the top
  // 62 steps in all, or 1.24 s: the linger after the one-second climb is over by then, and the
  // banner is back where it began.
  step(12);
  EXPECT_FALSE(bannerImage->gameObject().activeSelf());
  EXPECT_EQ(bannerImage->transform().position(), Vector3{0.0f});
}

TEST_F(PickupButtonsTest, ABannerStartedDuringAnotherClimbReturnsToWhereItFoundIt) {
  controller->CoinPickup();
  step(25);
  Vector3 raised = bannerImage->transform().position();
  controller->HealthPickup();
  EXPECT_EQ(bannerImage->sprite.name, "healthkit");
  // 2.4 s, longer than either banner runs, so both have finished. The second took the raised
  // position as its own start and puts the banner back there, not at the origin.
  step(120);
  EXPECT_FALSE(bannerImage->gameObject().activeSelf());
  EXPECT_EQ(bannerImage->transform().position(), raised);
}

// --- The kit's hooks -----------------------------------------------------------------------------

TEST_F(PickupButtonsTest, TheKitCountsFighterDeathsAndShowsPickupMessagesThroughTheController) {
  kit::MatchReports& reports = kit::MatchReports::of(engine);
  ASSERT_TRUE(reports.connected);
  EXPECT_EQ(reports.countFighterDeath(), 1);
  EXPECT_EQ(reports.countFighterDeath(), 2);
  EXPECT_EQ(controller->totalEnemiesKilled, 2);
  // A team mate's death counts as well.
  auto& mate = engine.createObject("Mate").addComponent<kit::CharacterDamage>();
  mate.side = 1;
  kit::DamageInfo shot;
  shot.amount = 500.0f;
  // The test doesn't call the counter this time: the death itself goes through the same hook and
  // takes the total from 2 to 3.
  mate.takeDamage(shot);
  EXPECT_EQ(controller->totalEnemiesKilled, 3);

  reports.pickupMessage("Health +25");
  EXPECT_EQ(bannerLabel->text, "Health +25");
  EXPECT_TRUE(bannerLabel->gameObject().activeSelf());

  // The reports object outlives the controller, so its hook has to give an answer without one.
  engine.destroy(controller->gameObject());
  step();
  EXPECT_EQ(reports.countFighterDeath(), 0);  // no controller, no drops
}

}  // namespace
}  // namespace iw::test
