/*
 * Tests how CutSceneScript gets from the opening cut scene to gameplay, how it swaps level cameras
 * and how it stays the single instance. makeCutScene puts the objects into the state before
 * gameplay, and inGameplay tells whether the whole switch has happened. The script acts on the
 * frames that follow, so a test sets the level and the fields first and ticks afterwards.
 */
#include <gmock/gmock.h>

#include "PiecesFixture.h"
#include "engine/core/Log.h"
#include "match/CutSceneScript.h"
#include "profile/GameConfiguration.h"
#include "support/LogCapture.h"

namespace iw::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class CutSceneTest : public PiecesTest {
 protected:
  GameObject& hidden(const std::string& name) {
    GameObject& object = engine.createObject(name);
    object.setActive(false);
    return object;
  }
  CutSceneScript& makeCutScene(bool onCutscene) {
    auto& cut = engine.createObject("CutScene").addComponent<CutSceneScript>();
    cut.CutSceneObject = Handle<GameObject>(&engine.createObject("CutSceneObject"));
    cut.GamePlayUI = Handle<GameObject>(&hidden("GamePlayUI"));
    cut.FadeImage = Handle<GameObject>(&hidden("Fade"));
    cut.FadeImage2 = Handle<GameObject>(&hidden("Fade2"));
    cut.FireButton = Handle<GameObject>(&engine.createObject("Fire"));
    // The fire button is kept out of play by a zero scale, not by being inactive, so gameplay
    // shows in its scale returning to 1.
    cut.FireButton->transform().setLocalScale(Vector3{0.0f});
    cut.LevelAssetGroup = Handle<GameObject>(&hidden("LevelAssets"));
    cut.BankCutscene = Handle<GameObject>(&hidden("Bank"));
    cut.OnCutscene = onCutscene;
    cut.CutTime = 2.0f;
    return cut;
  }
  // True only when all five changes have been made. A false result therefore means that at least
  // one is still open, not that none has happened.
  static bool inGameplay(const CutSceneScript& cut) {
    return !cut.CutSceneObject->activeSelf() && cut.GamePlayUI->activeSelf() && cut.FadeImage2->activeSelf() &&
           cut.FireButton->transform().localScale() == Vector3{1.0f} && cut.LevelAssetGroup->activeSelf();
  }
};

TEST_F(CutSceneTest, LevelZeroPlaysTheOpeningCutSceneForItsTimeThenGameplayBegins) {
  LogCapture log;
  CutSceneScript& cut = makeCutScene(true);
  engine.tick(kFrameDelta);
  EXPECT_TRUE(cut.BankCutscene->activeSelf());
  EXPECT_FALSE(inGameplay(cut));
  // Five seconds at time scale 0 are longer than CutTime, so a timer on real time would already
  // have ended the cut scene. Afterwards 1.9 s of game time stay under the 2 s and a further 0.2 s
  // pass them.
  engine.setTimeScale(0.0f);
  runFor(5.0);  // the cut scene runs in game time
  EXPECT_TRUE(cut.BankCutscene->activeSelf());
  engine.setTimeScale(1.0f);
  runFor(1.9);
  EXPECT_FALSE(inGameplay(cut));
  runFor(0.2);
  EXPECT_FALSE(cut.BankCutscene->activeSelf());
  EXPECT_TRUE(inGameplay(cut));
  EXPECT_THAT(log.texts(), Contains("CutSceneDone!"));
}

TEST_F(CutSceneTest, WithoutTheOpeningCutSceneGameplayBeginsBeforeTheFirstFrame) {
  struct Case {
    int level;
    bool onCutscene;
  };
  // The opening needs both level 0 and OnCutscene; each case takes away one of the two.
  for (const Case& c : {Case{1, true}, Case{0, false}}) {
    GameConfiguration::SetIntegerKeyValue("Level_Num", c.level);
    CutSceneScript& cut = makeCutScene(c.onCutscene);
    engine.tick(kFrameDelta);
    EXPECT_EQ(cut.SelectedLevel, c.level);
    EXPECT_TRUE(inGameplay(cut)) << c.level;
    EXPECT_FALSE(cut.BankCutscene->activeSelf()) << c.level;
    // A cut scene still alive would make the next one remove itself as a duplicate, so this one
    // has to be gone before the loop goes round.
    engine.destroy(cut.gameObject());
    engine.tick(kFrameDelta);
  }
}

TEST_F(CutSceneTest, TheSecondCameraReplacesTheFirstOfTheLevelAndASecondCutSceneRemovesItself) {
  // Level 1 selects index 1 in both camera lists; the cameras at index 0 are there to show that
  // they are left alone.
  GameConfiguration::SetIntegerKeyValue("Level_Num", 1);
  CutSceneScript& cut = makeCutScene(false);
  GameObject& first0 = engine.createObject("first0");
  GameObject& first1 = engine.createObject("first1");
  GameObject& second0 = hidden("second0");
  GameObject& second1 = hidden("second1");
  cut.Camera1OfLevels = {Handle<GameObject>(&first0), Handle<GameObject>(&first1)};
  cut.Camera2OfLevels = {Handle<GameObject>(&second0), Handle<GameObject>(&second1)};
  // Created after cut, so this is the one to go. The handle turns false once its component no
  // longer exists.
  Handle<CutSceneScript> other(&engine.createObject("Other").addComponent<CutSceneScript>());
  engine.tick(kFrameDelta);
  engine.tick(kFrameDelta);
  EXPECT_EQ(CutSceneScript::instance.get(), &cut);
  EXPECT_FALSE(other);

  cut.OnSecondCamera();
  EXPECT_TRUE(first0.activeSelf());
  EXPECT_FALSE(first1.activeSelf());
  EXPECT_FALSE(second0.activeSelf());
  EXPECT_TRUE(second1.activeSelf());
  EXPECT_TRUE(cut.FadeImage->activeSelf());

  LogCapture log;
  // One second camera is left, so index 1 is past the end of the list, and the call must log an
  // error instead of reading there.
  cut.Camera2OfLevels.pop_back();
  cut.OnSecondCamera();
  ASSERT_EQ(log.at(LogLevel::Error).size(), 1u);
  EXPECT_THAT(log.at(LogLevel::Error)[0], HasSubstr("need a camera for level 1"));
}

}  // namespace
}  // namespace iw::test
