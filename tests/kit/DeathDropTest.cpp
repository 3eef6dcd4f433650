/*
 * Kills fighters and checks when a pickup is left behind, where it lies and how long it stays. A
 * shot goes through CharacterDamage, the counter installed by countDeaths() returns the running
 * total, and every third death leaves a drop if that fighter has a DeathDrop. The tests set the
 * total directly when they need the next death to be the third, and find the drops by looking
 * through the scene's root objects.
 */
#include <gmock/gmock.h>

#include "PickupScene.h"
#include "kit/CharacterDamage.h"
#include "kit/DeathDrop.h"
#include "kit/HealthKitPickup.h"
#include "kit/MatchReports.h"
#include "kit/WeaponPickup.h"
#include "support/LogCapture.h"

namespace iw::kit {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class DeathDropTest : public ::testing::Test, protected test::PickupScene {
 protected:
  void SetUp() override {
    // The drop carries both kit pickups, so the test sees which one's removal was started.
    dropTemplate.addComponent<WeaponPickup>();
    dropTemplate.addComponent<HealthKitPickup>();
  }
  // A fighter at `at` turned `yaw` degrees, its gun 1.2 m up and 0.3 m to its right.
  CharacterDamage& addFighter(Vector3 at, float yaw, int kind = 0, float stayTime = 0.0f) {
    // Counted up before use, so the first fighter of a test is "Fighter1", the name the error test
    // expects in the log.
    GameObject& fighter = engine.createObject("Fighter" + std::to_string(++made));
    fighter.transform().setLocalPosition(at);
    fighter.transform().setEulerAngles({0.0f, yaw, 0.0f});
    GameObject& gun = engine.createObject("Gun", &fighter.transform());
    gun.transform().setLocalPosition({0.3f, 1.2f, 0.0f});
    auto& damage = fighter.addComponent<CharacterDamage>();
    auto& drop = fighter.addComponent<DeathDrop>();
    drop.dropObject = Handle<GameObject>(&dropTemplate);
    drop.gun = Handle<GameObject>(&gun);
    drop.dropKind = kind;
    drop.gunStayTime = stayTime;
    return damage;
  }
  static void kill(CharacterDamage& fighter) {
    DamageInfo shot;
    shot.amount = 1000.0f;
    fighter.takeDamage(shot);
  }
  // Finds a drop of any kind, because the template carries a WeaponPickup whichever pickup is to
  // be removed.
  std::vector<WeaponPickup*> drops() const {
    std::vector<WeaponPickup*> found;
    for (Transform* root : engine.rootTransforms()) {
      if (auto* pickup = root->gameObject().getComponent<WeaponPickup>()) found.push_back(pickup);
    }
    return found;
  }
  void countDeaths() {
    // The lambda holds this and changes the fixture's own total, so a test can set deaths to 2 and
    // have the next death counted as 3.
    MatchReports::of(engine).countFighterDeath = [this] { return ++deaths; };
  }

  // Can be made here because the base classes, and with them makeTemplate, are constructed before
  // the members.
  GameObject& dropTemplate = makeTemplate("Drop");
  int made = 0;
  int deaths = 0;
};

TEST_F(DeathDropTest, EveryThirdDeathLeavesTheDropAtTheGunMovedAlongTheFightersForwardDirection) {
  countDeaths();
  std::vector<CharacterDamage*> fighters;
  fighters.reserve(7);
  // At a yaw of 90 degrees the fighter's right points to -z and its forward to +x, so a drop moved
  // along a world axis by mistake would miss the expected place.
  for (int i = 0; i < 7; ++i) fighters.push_back(&addFighter({10.0f * static_cast<float>(i), 0, 0}, 90.0f));
  frame();
  std::vector<std::size_t> dropsAfter;
  for (CharacterDamage* fighter : fighters) {
    kill(*fighter);
    dropsAfter.push_back(drops().size());
  }
  EXPECT_THAT(dropsAfter, ElementsAre(0, 0, 1, 1, 1, 2, 2));
  EXPECT_EQ(deaths, 7);
  // The third fighter stands at x 20 facing +x: its gun is at (20, 1.2, -0.3), the drop 0.45 further along +x.
  Vector3 at = drops()[0]->transform().position();
  EXPECT_NEAR(glm::length(at - Vector3{20.45f, 1.2f, -0.3f}), 0.0f, 1e-4f);
}

TEST_F(DeathDropTest, EveryComputerControlledDeathCountsTowardsTheDropNotOnlyThoseOfFightersWithADrop) {
  countDeaths();
  // A companion replaced by its dead body and an enemy falling as a ragdoll, neither with a drop.
  GameObject& corpse = makeTemplate("Corpse");
  auto& companion = engine.createObject("Companion").addComponent<CharacterDamage>();
  companion.side = 1;
  companion.deadBody = Handle<GameObject>(&corpse);
  auto& ragdoll = engine.createObject("Ragdoll").addComponent<CharacterDamage>();
  CharacterDamage& dropper = addFighter({0, 0, 0}, 0.0f);
  frame();
  kill(companion);
  kill(ragdoll);
  // deathCount() gives the total at that fighter's own death: 2 for the ragdoll after the
  // companion, and 3 for the dropper.
  EXPECT_EQ(ragdoll.deathCount(), 2);
  EXPECT_TRUE(drops().empty());
  kill(dropper);
  EXPECT_EQ(dropper.deathCount(), 3);
  EXPECT_EQ(drops().size(), 1u);
  kill(dropper);  // a dead fighter does not die again
  EXPECT_EQ(deaths, 3);
}

TEST_F(DeathDropTest, WithoutTheGamesCounterNothingDrops) {
  // With a counter the six deaths of this test would have left two drops, at the third and the
  // sixth.
  for (int i = 0; i < 3; ++i) kill(addFighter({0, 0, 0}, 0.0f));
  frame();
  for (int i = 0; i < 3; ++i) kill(addFighter({0, 0, 0}, 0.0f));
  EXPECT_TRUE(drops().empty());
}

TEST_F(DeathDropTest, AStayTimeStartsTheTimedRemovalOfThePickupOfTheDropKindAndNoneKeepsItForGood) {
  countDeaths();
  deaths = 2;
  CharacterDamage& healthDropper = addFighter({0, 0, 0}, 0.0f, 1, 5.0f);
  CharacterDamage& keeper = addFighter({10, 0, 0}, 0.0f, 0, 0.0f);
  frame();
  // Moves the clock away from 0, so that a start time set at the death differs from the 0.0 of a
  // pickup whose removal was not started.
  run(1.0);
  kill(healthDropper);
  ASSERT_EQ(drops().size(), 1u);
  GameObject& drop = drops()[0]->gameObject();
  // Kind 1 starts the removal of the HealthKitPickup and leaves the WeaponPickup on the same drop
  // alone.
  EXPECT_DOUBLE_EQ(drop.getComponent<HealthKitPickup>()->startTime, engine.time().time);
  EXPECT_DOUBLE_EQ(drop.getComponent<WeaponPickup>()->startTime, 0.0);
  // Just over the stay time of 5 s, so the drop must be gone.
  run(5.2);
  EXPECT_TRUE(drops().empty());

  // The total stands at 3 after the first kill, so without this the keeper's death would be the
  // fourth and leave nothing.
  deaths = 2;
  kill(keeper);
  run(30.0);
  EXPECT_EQ(drops().size(), 1u);
}

TEST_F(DeathDropTest, ADropWithoutAPickupOfItsKindIsAnErrorNamingTheFighter) {
  countDeaths();
  deaths = 2;
  // Kind 3 matches neither pickup on the template. The stay time must not be 0, because then no
  // removal would be started and no pickup looked for.
  CharacterDamage& fighter = addFighter({0, 0, 0}, 0.0f, 3, 5.0f);
  frame();
  // Made only now, so that it catches what the kill logs and nothing from the set-up before it.
  iw::test::LogCapture log;
  kill(fighter);
  EXPECT_THAT(log.at(LogLevel::Error),
              ElementsAre(HasSubstr("DeathDrop Fighter1: the drop Drop has no pickup of kind 3 to remove after 5 s")));
}

}  // namespace
}  // namespace iw::kit
