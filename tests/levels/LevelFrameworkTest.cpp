/*
 * Plays whole levels on the fixture's scene and checks how they start, are won or lost, and what
 * the screen shows meanwhile. A typical test stores a choice, builds the scene, presses OK on the
 * objective panel and then reports deaths, moves the player or lets time run. Results are read
 * from the level's completed flag, the panels, the time scale and the stored profile. Delays are
 * checked from both sides, with one look shortly before the expected moment and one shortly after.
 */
#include <gmock/gmock.h>

#include "kit/CharacterDamage.h"
#include "kit/FighterBrain.h"
#include "kit/MatchReports.h"
#include "kit/WaveSpawner.h"
#include "levels/LevelFixture.h"
#include "support/LogCapture.h"

namespace iw::test {
namespace {

using ::testing::Contains;

// One level of each kind, chosen by the stored numbers 1 to 3. The wave level lists no enemies
// because its spawner decides when it ends.
const std::vector<LevelFrameworkTest::Level> kThreeKinds = {
    {LevelType::SimpleMode, 3, 100}, {LevelType::WaveMode, 0, 200}, {LevelType::DestinationMode, 2, 150}};

TEST_F(LevelFrameworkTest, TheChosenLevelComesUpWithItsObjectiveAndAChoiceOutsideTheLevelsIsTheFirst) {
  struct Case {
    int stored;     // under "SelectedLevel" before the scene starts
    int level;      // the level that comes up
    int storedNow;  // under "SelectedLevel" afterwards
  };
  // A choice of 0 or 9 lies outside the three levels, so the first comes up and the stored number
  // is corrected to 1.
  for (const Case& c : {Case{0, 0, 1}, Case{2, 1, 2}, Case{3, 2, 3}, Case{9, 0, 1}}) {
    SCOPED_TRACE(c.stored);
    reset();  // each case a scene of its own
    chooseLevel(c.stored);
    build(kThreeKinds);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(levels[i]->gameObject().activeSelf(), i == c.level);
    EXPECT_EQ(&current(), levels[c.level]);
    EXPECT_EQ(stored(GameConfiguration::SelectedLevelKey), c.storedNow);
    EXPECT_TRUE(ui->ObjectivePanel->activeSelf());
    EXPECT_EQ(ui->ObjectivesTxt->text, "Objective " + std::to_string(c.level + 1));
    EXPECT_EQ(player->transform().position(), (Vector3{10.0f * float(c.level), 0, 5}));
    EXPECT_EQ(ui->enemyCountTxt->text, std::to_string(kThreeKinds[c.level].enemies));
    // A wave level hides the enemy counter, as a count of listed enemies means nothing there.
    EXPECT_EQ(ui->EnemyCountObj->activeSelf(), kThreeKinds[c.level].type != LevelType::WaveMode);
    EXPECT_FALSE(ui->playerControlsObj->activeSelf());
    EXPECT_FALSE(ui->LoadingPanel->activeSelf());
  }
}

TEST_F(LevelFrameworkTest, TheLastEnemyWinsALevelWhichIsRecordedAndPaysOnce) {
  struct Case {
    int completedBefore, completedAfter;
  };
  // Winning level 3 raises the stored progress from 2 to 4, one past the level won, but leaves a
  // higher 5 as it is.
  for (const Case& c : {Case{2, 4}, Case{5, 5}}) {
    SCOPED_TRACE(c.completedBefore);
    reset();
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::CompletedLevelsKey, c.completedBefore);
    chooseLevel(3);
    build({{}, {}, {LevelType::SimpleMode, 7, 100}});
    ui->OkBtn->press();
    // Cash stays in the profile across the cases, so the payment is measured as a difference.
    int before = cash();
    for (int i = 0; i < 2; ++i) kit::MatchReports::call(kit::MatchReports::of(engine).headShot);
    for (int i = 0; i < 6; ++i) enemyDies();
    EXPECT_EQ(ui->enemyCountTxt->text, "1");
    EXPECT_FALSE(current().isLevelCompleted);
    enemyDies();
    EXPECT_TRUE(current().isLevelCompleted);
    // The level's 100, 1 for each of 2 head shots, 10 for each of 7 enemies and a fixed 50 make
    // 222.
    EXPECT_EQ(game->reward, 100 + 2 + 70 + 50);
    EXPECT_EQ(cash() - before, 222);
    EXPECT_EQ(stored(GameConfiguration::CompletedLevelsKey), c.completedAfter);
    enemyDies();  // a death past the last one wins nothing more
    EXPECT_EQ(cash() - before, 222);
    // The panel comes up about 3 seconds after the win: not yet at 2.9, but there at 3.1. It stops
    // game time, so nothing timed runs on after it.
    run(2.9);
    EXPECT_FALSE(ui->LevelCompletePanel->activeSelf());
    run(0.2);
    EXPECT_TRUE(ui->LevelCompletePanel->activeSelf());
    EXPECT_EQ(engine.time().timeScale, 0.0f);
  }
}

TEST_F(LevelFrameworkTest, ADestinationLevelShowsItsDestinationWhoseTriggerWinsItOnce) {
  chooseLevel(3);
  build(kThreeKinds);
  ui->OkBtn->press();
  enemyDies();
  EXPECT_FALSE(current().DestinationPoint->activeSelf());
  // The second of two deaths reveals the destination but does not win the level; reaching it does.
  enemyDies();
  ASSERT_TRUE(current().DestinationPoint->activeSelf());
  EXPECT_FALSE(current().isLevelCompleted);
  int before = cash();
  // Puts the player inside the trigger, and the next tick reports the contact.
  player->transform().setPosition(current().DestinationPoint->transform().position());
  engine.tick(kFrameDelta);
  EXPECT_TRUE(current().isLevelCompleted);
  // The reward of 150, 10 for each of 2 enemies and the fixed 50, with no head shots, make 220.
  EXPECT_EQ(cash() - before, 150 + 20 + 50);
  // Without its tag the destination is no longer recognised, so a second contact cannot pay again.
  EXPECT_EQ(current().DestinationPoint->tag(), "Untagged");
}

TEST_F(LevelFrameworkTest, AWaveLevelStartsTheKitsWavesWithTheOkAndEndsWhenTheLastWaveIsDown) {
  chooseLevel(2);
  build(kThreeKinds);
  LevelController& level = current();
  // The wave manager is still inactive here, so the spawner can be set up in full before OK wakes
  // it.
  auto& spawner = level.WaveManagerObj->addComponent<kit::WaveSpawner>();
  GameObject& raider = object("Raider");  // a template: its copies stay inactive and do not fight
  raider.addComponent<kit::CharacterDamage>().side = 2;
  raider.addComponent<kit::FighterBrain>();
  spawner.fighterTemplates = {Handle<GameObject>(&raider)};
  spawner.spawnPoints = {Handle<GameObject>(&object("Point", true))};
  spawner.waves = {1, 2};
  spawner.timeBetweenWaves = 1.0f;
  spawner.huntTarget = Handle<GameObject>(&player->gameObject());
  enemyDies();  // a wave level's count ends nothing
  EXPECT_FALSE(level.isLevelCompleted);

  ui->OkBtn->press();
  EXPECT_TRUE(level.WaveManagerObj->activeSelf());
  EXPECT_TRUE(ui->playerControlsObj->activeSelf());
  // Collects the living fighters afresh on each call, leaving out the template. The result is a
  // copy, so the loop below can kill fighters while walking over it.
  auto fighters = [&] {
    std::vector<kit::CharacterDamage*> out;
    for (Transform* root : engine.rootTransforms()) {
      auto* damage = root->gameObject().getComponent<kit::CharacterDamage>();
      if (damage && &root->gameObject() != &raider && !damage->dead()) out.push_back(damage);
    }
    return out;
  };
  // Just past the 1 s wait, so the first wave of one fighter is out. The wave of two follows as
  // long after that fighter's death.
  run(1.1);
  ASSERT_EQ(fighters().size(), 1u);
  EXPECT_EQ(fighters()[0]->getComponent<kit::FighterBrain>()->huntTarget.get(), &player->gameObject());
  kit::DamageInfo lethal;
  lethal.amount = 500.0f;
  fighters()[0]->takeDamage(lethal);
  run(1.1);
  ASSERT_EQ(fighters().size(), 2u);
  EXPECT_EQ(spawner.wavesReleased(), 2);
  for (kit::CharacterDamage* fighter : fighters()) fighter->takeDamage(lethal);
  EXPECT_FALSE(level.isLevelCompleted);
  // The last deaths do not end the level on the spot; the win is noticed as the engine runs on.
  run(0.1);
  EXPECT_TRUE(level.isLevelCompleted);
}

TEST_F(LevelFrameworkTest, TheTimeLimitShowsMinutesAndSecondsAndFailsTheLevelAtHalfASecond) {
  build(kThreeKinds);
  LevelController& level = current();
  // Two full minutes and 5 seconds, with the fraction dropped, read 02:05.
  level.timeForTHisLevel = 125.02f;
  level.UpdateTimeForThisLevel();
  EXPECT_EQ(ui->timeTxt->text, "02:05");
  // Each call takes a little off the remaining time. The first leaves it still above half a
  // second, and the second brings it down to the limit and fails the level.
  level.timeForTHisLevel = 0.52f;
  level.UpdateTimeForThisLevel();
  EXPECT_FALSE(ui->LevelFailedPanel->activeSelf());
  LogCapture log;
  level.UpdateTimeForThisLevel();
  EXPECT_TRUE(ui->LevelFailedPanel->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 0.0f);
  EXPECT_THAT(log.at(LogLevel::Error), Contains("UICONTROLLER: Levelfail"));
}

TEST_F(LevelFrameworkTest, ALevelWithACutSceneGivesTheControlsAfterItAndItsFade) {
  build(kThreeKinds);
  LevelController& level = current();
  level.hasCutScene = true;
  level.cutSceneObj = panel("CutScene");
  // Starts from stopped time to show that OK sets it running again, without which the cut scene
  // could not end.
  engine.setTimeScale(0.0f);
  ui->OkBtn->press();
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  EXPECT_FALSE(ui->ObjectivePanel->activeSelf());
  EXPECT_TRUE(level.cutSceneObj->activeSelf());
  EXPECT_FALSE(ui->playerControlsObj->activeSelf());
  // The fade starts after about 5 s. The controls return and the cut scene goes at about 7 s,
  // between the looks at 6.9 and 7.1, and the fader is gone by 9.3.
  run(5.1);
  EXPECT_TRUE(ui->FaderImg->gameObject().activeSelf());
  run(1.8);
  EXPECT_FALSE(ui->playerControlsObj->activeSelf());
  run(0.2);
  EXPECT_TRUE(ui->playerControlsObj->activeSelf());
  EXPECT_FALSE(level.cutSceneObj->activeSelf());
  run(2.2);
  EXPECT_FALSE(ui->FaderImg->gameObject().activeSelf());
}

TEST_F(LevelFrameworkTest, AHeadShotCountsAndShowsItsLabelForOnePointTwoSeconds) {
  build(kThreeKinds);
  kit::MatchReports::call(kit::MatchReports::of(engine).headShot);
  EXPECT_EQ(game->headshotCount, 1);
  EXPECT_TRUE(ui->headshotTxt->gameObject().activeSelf());
  run(1.1);
  EXPECT_TRUE(ui->headshotTxt->gameObject().activeSelf());
  run(0.2);
  EXPECT_FALSE(ui->headshotTxt->gameObject().activeSelf());
}

TEST_F(LevelFrameworkTest, TheChosenWeaponIsTheOnlyOneOwnedAndAChoiceOutsideThemTakesTheFirst) {
  struct Case {
    int stored, equipped;
  };
  // The stored item counts from 1 and weapons from 0, so 2 gives weapon 1 and 4 gives weapon 3.
  // Both 0 and 9 fall back to weapon 0.
  for (const Case& c : {Case{2, 1}, Case{4, 3}, Case{0, 0}, Case{9, 0}}) {
    SCOPED_TRACE(c.stored);
    reset();
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::SelectedItemKey, c.stored);
    build(kThreeKinds);
    ASSERT_NE(inventory->current(), nullptr);
    EXPECT_EQ(inventory->current()->weaponNumber, c.equipped);
    for (const auto& weapon : game->weaponsUsedinGame) {
      EXPECT_EQ(weapon->haveWeapon, weapon->weaponNumber == c.equipped);
    }
  }
}

TEST_F(LevelFrameworkTest, ThePlayersDeathInALevelFailsIt) {
  build(kThreeKinds);
  ui->OkBtn->press();
  // Far more than the player can take. The panel and the stopped time follow within the call,
  // without a tick.
  player->applyDamage(1000.0f);
  EXPECT_TRUE(ui->LevelFailedPanel->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 0.0f);
}

}  // namespace
}  // namespace iw::test
