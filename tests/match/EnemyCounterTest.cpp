/*
 * Tests EnemyCounter, which joins the match's remaining-enemies text, the grenade stock, the
 * picked-up weapons, the medikit button and the flags. SetUp fills the profile and starts the
 * match before the counter exists; the counter takes up those values in its first frame, which is
 * why most tests call frame before changing anything. After that a test alters one source, such as
 * the wave manager, the match record, a weapon or the profile, ticks again and reads the result.
 * DecreaseEnemyCounter acts on the same counter from the enemy's side.
 */
#include <gmock/gmock.h>

#include "PiecesFixture.h"
#include "combat/CustomCharacterController.h"
#include "engine/core/Log.h"
#include "kit/MatchRecord.h"
#include "kit/PlayerCharacter.h"
#include "kit/TouchControls.h"
#include "kit/WeaponInventory.h"
#include "match/DecreaseEnemyCounter.h"
#include "match/EnemyCounter.h"
#include "match/GameStat.h"
#include "profile/GameConfiguration.h"
#include "support/LogCapture.h"
#include "support/MatchStarts.h"

namespace iw::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class EnemyCounterTest : public PiecesTest {
 protected:
  void SetUp() override {
    addSoundManager();
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::KEY_GRENADE, 3);
    // Set to true on purpose, so that the first test can see the counter's set-up switch it off.
    GameConfiguration::SetInfiniteRun(true);  // left over from a menu choice
    startMatch(engine);
    match = &engine.createObject("Match");
    grenades = &engine.createObject("Grenades").addComponent<kit::Weapon>();
    grenades->nonReloadable = true;
    grenadeText = &engine.createObject("GrenadeText").addComponent<Text>();
    remainingText = &engine.createObject("RemainingText").addComponent<Text>();
    hint = &engine.createObject("CaptureHint");
    hint->setActive(false);
    counter = &match->addComponent<EnemyCounter>();
    counter->gernadeWeaaponBehaviour = Handle<kit::Weapon>(grenades);
    counter->gernadeLeftText = Handle<Text>(grenadeText);
    counter->RemainingText = Handle<Text>(remainingText);
    counter->captureFlagInicator = Handle<GameObject>(hint);
    // One entry per level, picked by the level number: level 0 has 12 enemies and level 1 has 15.
    counter->LevelEnemies = {12, 15};
  }
  void frame() { engine.tick(kFrameDelta); }
  int grenadeStock() { return GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_GRENADE, 0); }

  GameObject* match = nullptr;
  kit::Weapon* grenades = nullptr;
  Text* grenadeText = nullptr;
  Text* remainingText = nullptr;
  GameObject* hint = nullptr;
  EnemyCounter* counter = nullptr;
};

TEST_F(EnemyCounterTest, SetUpStartsTheLevelReadingWithTheLevelsEnemiesAndTheGrenadeStock) {
  // The counter from SetUp came first and stays the instance; this later one removes itself, which
  // empties the handle.
  Handle<EnemyCounter> second(&engine.createObject("Match2").addComponent<EnemyCounter>());
  frame();
  frame();
  EXPECT_EQ(EnemyCounter::instance.get(), counter);
  EXPECT_FALSE(second);
  EXPECT_EQ(GameConfiguration::GetInfiniteRun(), false);
  EXPECT_EQ(kit::MatchRecord::of(engine).infiniteRun(), false);
  EXPECT_TRUE(counter->CompleteFlag);
  EXPECT_EQ(counter->HeadSHotCOunter, 0);
  EXPECT_EQ(grenades->ammo, 3);
  EXPECT_EQ(grenadeText->text, "3");
  EXPECT_EQ(remainingText->text, "12 / 12");  // a waves match without its manager keeps the level's count
}

// With a manager present the text follows its two totals frame by frame, and RemainingEnemies is
// overwritten with the number still to be killed.
TEST_F(EnemyCounterTest, TheWavesReadingShowsWhatIsLeftOfTheManagersTotal) {
  MyNPCWaveManager& manager = registerWaveManager();
  manager.totalEnemies = 12;
  manager.totalEnemies_To_Be_Killed = 7;
  frame();
  EXPECT_EQ(remainingText->text, "7 / 12");
  EXPECT_EQ(counter->RemainingEnemies, 7);
  manager.totalEnemies_To_Be_Killed = 6;
  frame();
  EXPECT_EQ(remainingText->text, "6 / 12");

  DecreaseEnemyCounter& hook = engine.createObject("Enemy").addComponent<DecreaseEnemyCounter>();
  // Selecting the mode only stores it, so startMatch runs again to begin a match in it. The hook
  // then takes RemainingEnemies from 6 to 5, while the text keeps its last wave reading.
  GameConfiguration::SetSelectedMode(2);  // a team battle has no counter text
  startMatch(engine);
  hook.DecreaseCounter();
  EXPECT_EQ(counter->RemainingEnemies, 5);
  frame();
  EXPECT_EQ(remainingText->text, "6 / 12");
}

TEST_F(EnemyCounterTest, TheInfiniteReadingCountsKillsAndShowsTheCaptureHintOnceForItsTime) {
  counter->isDisableFlagIndicator = true;
  counter->flagDisableTime = 2.0f;
  frame();
  // The set-up in the first frame leaves the infinite run off, so it can only be switched on after
  // that frame.
  kit::MatchRecord::of(engine).setInfiniteRun(true);
  frame();
  EXPECT_EQ(remainingText->text, "12");
  EXPECT_FALSE(hint->activeSelf());

  // In an infinite run zero brings up the hint, which has to go after flagDisableTime: still there
  // at 1.9 s, gone at 2.1 s. RemainingEnemies stays 0 throughout, so the hint must remember that
  // it was already shown.
  counter->RemainingEnemies = 0;
  frame();
  EXPECT_EQ(remainingText->text, "0");
  EXPECT_TRUE(hint->activeSelf());
  runFor(1.9);
  EXPECT_TRUE(hint->activeSelf());
  runFor(0.2);
  EXPECT_FALSE(hint->activeSelf());
  runFor(3.0);
  EXPECT_FALSE(hint->activeSelf());  // still none left: the hint stays away

  // The same hook that lowers the number in other matches raises it here, from 0 to 1.
  engine.createObject("Enemy").addComponent<DecreaseEnemyCounter>().DecreaseCounter();
  frame();
  EXPECT_EQ(remainingText->text, "1");
}

// The stock moves both ways. Ammo falling from 3 to 2 is written to the profile, and a profile
// raised to 5 is written to the weapon. Copying in one fixed direction would either give back the
// thrown grenade or wipe out the purchase.
TEST_F(EnemyCounterTest, TheGrenadeStockFollowsTheWeaponAndTakesPurchasesFromTheProfile) {
  frame();
  grenades->ammo = 2;  // one thrown
  frame();
  EXPECT_EQ(grenadeStock(), 2);
  EXPECT_EQ(counter->totalGernade, 2);
  EXPECT_EQ(grenadeText->text, "2");

  GameConfiguration::SetIntegerKeyValue(GameConfiguration::KEY_GRENADE, 5);  // bought in the grenade panel
  frame();
  EXPECT_EQ(grenades->ammo, 5);
  EXPECT_EQ(grenadeText->text, "5");
  EXPECT_EQ(grenadeStock(), 5);
}

// Of the six frames after the press, the first three have both the button held and grenades left.
// The next two have no ammo and the last has ammo but a released button, so exactly three lines
// are played.
TEST_F(EnemyCounterTest, HoldingTheGrenadeButtonPlaysTheVoiceLineEachFrameWhileGrenadesAreLeft) {
  frame();
  auto& touch = kit::TouchControls::of(engine);
  touch.pressButton("Throw Grenade");
  for (int i = 0; i < 3; ++i) frame();
  grenades->ammo = 0;
  frame();
  frame();
  touch.releaseButton("Throw Grenade");
  grenades->ammo = 1;
  frame();
  EXPECT_THAT(played(), ElementsAre("specify fire on target", "specify fire on target", "specify fire on target"));
}

// A picked-up weapon is given up only when both its loaded and its carried rounds are gone: number
// 7 is replaced by 6 and number 8 by 10. A single remaining source of rounds, or a cleared
// isPickUpGun, keeps it in hand.
TEST_F(EnemyCounterTest, AnEmptyGroundWeaponIsDroppedForARegularOne) {
  GameObject& player = engine.createObject("Player");
  auto& inventory = player.addComponent<kit::WeaponInventory>();
  player.addComponent<CustomCharacterController>().playerWeapons = Handle<kit::WeaponInventory>(&inventory);
  auto weapon = [&](int number) {
    auto& w = engine.createObject("Weapon" + std::to_string(number), &player.transform()).addComponent<kit::Weapon>();
    w.weaponNumber = number;
    return &w;
  };
  weapon(6);
  weapon(10);
  kit::Weapon* ak47 = weapon(7);
  kit::Weapon* scrifle = weapon(8);
  counter->ak47PickUp_Weapon = Handle<kit::Weapon>(ak47);
  counter->scriflePickUp_Weapon = Handle<kit::Weapon>(scrifle);
  frame();

  struct Case {
    int inHand;
    int loaded, carried;
    bool pickedUp;
    int expectedInHand;
  };
  for (const Case& c : {Case{7, 0, 5, true, 7}, Case{7, 0, 0, true, 6}, Case{8, 0, 0, true, 10}, Case{8, 2, 0, true, 8},
                        Case{7, 0, 0, false, 7}}) {
    // A drop in an earlier case clears haveWeapon and cycleSelect, so both weapons are restored
    // before the next one.
    for (kit::Weapon* w : {ak47, scrifle}) {
      w->haveWeapon = true;
      w->cycleSelect = true;
      w->bulletsLeft = c.loaded;
      w->ammo = c.carried;
    }
    inventory.selectWeapon(c.inHand);
    counter->isPickUpGun = c.pickedUp;
    frame();
    // The next line dereferences the weapon, so an empty hand has to end the test here.
    ASSERT_NE(inventory.current(), nullptr);
    EXPECT_EQ(inventory.current()->weaponNumber, c.expectedInHand) << c.inHand << " " << c.carried;
    bool dropped = c.expectedInHand != c.inHand;
    kit::Weapon* picked = c.inHand == 7 ? ak47 : scrifle;
    EXPECT_EQ(picked->haveWeapon, !dropped);
    EXPECT_EQ(picked->cycleSelect, !dropped);
    // A drop also clears the pick-up flag; without one the flag stays as the case set it.
    EXPECT_EQ(counter->isPickUpGun, c.pickedUp && !dropped);
  }
}

TEST_F(EnemyCounterTest, ACapturedFlagCompletesTheLevel) {
  LogCapture log;
  GameObject& panel = engine.createObject("CompletePanel");
  panel.setActive(false);
  // The match object is inactive while GameStat is added, so its panel is set before the component
  // goes live.
  match->setActive(false);
  match->addComponent<GameStat>().CompletePanel = Handle<GameObject>(&panel);
  match->setActive(true);
  frame();
  counter->FlagCaptured();
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(engine.time().timeScale, 0.0f);
  EXPECT_THAT(log.texts(), Contains("Call From FlagCaptured"));
}

// The button changes only when the warning has to start or stop. At 30 points an idle button turns
// red and animates, at 60 an animating one turns white and gets its scale back, and a button
// already in the right state is not touched. Exactly 45 belongs to neither side and changes
// nothing.
TEST_F(EnemyCounterTest, TheMedikitButtonWarnsBelow45HitPointsAndStopsAbove) {
  GameObject& playerObject = engine.createObject("Player");
  auto& player = playerObject.addComponent<kit::PlayerCharacter>();
  GameObject& button = engine.createObject("MedicButton");
  auto& animation = button.addComponent<Animator>();
  auto& image = button.addComponent<Image>();
  counter->medicKitBtnAnimation = Handle<Animator>(&animation);
  counter->medicKitImage = Handle<Image>(&image);
  frame();

  const Color grey{0.5f, 0.5f, 0.5f, 1.0f}, red{1.0f, 0.0f, 0.0f, 1.0f}, white{1.0f, 1.0f, 1.0f, 1.0f};
  struct Case {
    float hitPoints;
    bool animating;
    bool expectAnimating;
    Color expectColor;
    bool scaleReset;
  };
  for (const Case& c : {Case{30.0f, false, true, red, false}, Case{30.0f, true, true, grey, false},
                        Case{45.0f, false, false, grey, false}, Case{45.0f, true, true, grey, false},
                        Case{60.0f, true, false, white, true}, Case{60.0f, false, false, grey, false}}) {
    player.hitPoints = c.hitPoints;
    animation.setEnabled(c.animating);
    // Grey and the scale 1.2 are values the checked results never use, so an untouched button can
    // be told from one that was reset.
    image.color = grey;
    button.transform().setLocalScale(Vector3{1.2f});
    counter->CheckPlayerHealth();
    EXPECT_EQ(animation.enabled(), c.expectAnimating) << c.hitPoints << " " << c.animating;
    EXPECT_EQ(image.color, c.expectColor) << c.hitPoints << " " << c.animating;
    EXPECT_EQ(button.transform().localScale() == Vector3{1.0f}, c.scaleReset) << c.hitPoints << " " << c.animating;
  }
}

TEST_F(EnemyCounterTest, FlagsCanAllBeHiddenAndAMissingLevelEntryIsReported) {
  GameObject& a = engine.createObject("FlagA");
  GameObject& b = engine.createObject("FlagB");
  // The empty handle stands between two real flags, so the loop has to skip it and still reach the
  // last one.
  counter->levelFlags = {Handle<GameObject>(&a), Handle<GameObject>(), Handle<GameObject>(&b)};
  counter->DisableAllFlags();
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());

  LogCapture log;
  // LevelEnemies has entries 0 and 1 only. Level 3 must be reported in the first frame and then
  // count as no enemies, which gives "0 / 0".
  GameConfiguration::SetIntegerKeyValue("Level_Num", 3);
  frame();
  ASSERT_EQ(log.at(LogLevel::Error).size(), 1u);
  EXPECT_THAT(log.at(LogLevel::Error)[0], HasSubstr("Match: LevelEnemies has no entry for level 3"));
  frame();
  EXPECT_EQ(remainingText->text, "0 / 0");
}

}  // namespace
}  // namespace iw::test
