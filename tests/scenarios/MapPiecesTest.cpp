#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/CustomCharacterController.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "game/GameComponents.h"
#include "kit/CharacterDamage.h"
#include "kit/FighterBrain.h"
#include "kit/MatchRecord.h"
#include "kit/PlayerCharacter.h"
#include "match/EnemyCounter.h"
#include "match/GameStat.h"
#include "match/MyNPCWaveManager.h"
#include "profile/GameConfiguration.h"
#include "support/Frames.h"

namespace iw::test {
namespace {

using ::testing::Contains;

// The first map as a waves match starts it, with nobody else in it (no enemy batches, no
// companion), so a test can place what it needs.
class MapPiecesTest : public ::testing::Test {
 protected:
  void SetUp() override { load(); }

  // Also called in the middle of a test to start over with a new engine; glue and player are then
  // set again.
  void load() {
    registerGameComponents(ComponentRegistry::global());
    engine = std::make_unique<Engine>();
    engine->setBuildList(BuildList::load(engine->dataDir() / "scenes" / "build.json"));
    GameConfiguration::SetFirstTimePlay();
    GameConfiguration::SetSelectedMode(0);
    // Added before the scene loads so that notes sent during loading are recorded too.
    engine->addNoteListener([this](std::string_view kind, std::string_view text) {
      notes.push_back(std::string(kind) + " " + std::string(text));
    });
    engine->loadSceneNow("Map1");
    // The lists exist only after the load and must be empty before the first tick, when the match
    // starts running.
    MyNPCWaveManager::instance->typesOfNPC.clear();
    MyNPCWaveManager::instance->teamMembers.clear();
    engine->tick(kFrameDelta);
    glue = CustomCharacterController::instance.get();
    ASSERT_TRUE(glue && glue->fpSPlayer);
    player = glue->fpSPlayer.get();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->tick(kFrameDelta);
  }
  void walkInto(const std::string& name) {
    GameObject* target = engine->find(name);
    ASSERT_TRUE(target) << name;
    player->transform().setPosition(target->transform().position());
    step(3);  // a physics step or more
  }
  // Returns false when the object or its Button is missing as well as when the press is refused,
  // so callers should assert the result.
  bool press(const std::string& name) {
    GameObject* object = engine->find(name);
    Button* button = object ? object->getComponent<Button>() : nullptr;
    return button && button->press();
  }

  // Degrees between the view and an enemy's upper body after a second of play without touching
  // the screen, the enemy standing still 15 units off, 12 degrees to the right of the view.
  float degreesOffAnEnemyAfterASecond() {
    player->transform().setPosition({0.0f, 0.0f, -20.0f});  // open ground in front of the flag
    step();
    const Transform& eye = Camera::main(*engine)->transform();
    Vector3 ahead = eye.forward();
    // Flattens the view direction so that the 12 degrees are measured along the ground, whatever
    // the camera's pitch.
    ahead.y = 0.0f;
    Vector3 side = math::angleAxis(12.0f, math::kUp) * glm::normalize(ahead);
    Vector3 feet = eye.position() + side * 15.0f;
    feet.y = 0.0f;
    const GameObject* raider = engine->findTemplate("M1_Raider");
    EXPECT_TRUE(raider);
    if (!raider) return 0.0f;
    GameObject& enemy = engine->instantiate(*raider, feet, Quaternion{1, 0, 0, 0});
    step();  // it joins the registry of live fighters
    // Stops the enemy from walking off, which would change the angle by itself. It is disabled
    // only after the step above, so it has already registered as a target.
    enemy.getComponent<kit::FighterBrain>()->setEnabled(false);
    Vector3 chest = enemy.transform().position() + Vector3{0.0f, 1.2f, 0.0f};
    // A wall between the two could keep the assist from acting, so the ray has to hit the enemy or
    // one of its children first.
    std::optional<RaycastHit> sight = PhysicsWorld::of(*engine).raycast(eye.position(), chest - eye.position());
    EXPECT_TRUE(sight && sight->gameObject().transform().isChildOf(enemy.transform())) << "the enemy is in plain view";
    step(60);
    return math::angle(eye.forward(), chest - eye.position());
  }

  std::string textOf(const std::string& path) const {
    GameObject* object = engine->find(path);
    Text* label = object ? object->getComponent<Text>() : nullptr;
    return label ? label->text : "<missing " + path + ">";
  }

  // Owns the scene objects that glue and player point to, so both pointers are valid only until
  // the next load.
  std::unique_ptr<Engine> engine;
  CustomCharacterController* glue = nullptr;
  kit::PlayerCharacter* player = nullptr;
  std::vector<std::string> notes;
};

TEST_F(MapPiecesTest, TheTargetAssistSwitchOfTheMatchTurnsTheViewOntoAnEnemy) {
  float without = degreesOffAnEnemyAfterASecond();
  // With the assist off, the view must stay about 12 degrees away. This rules out that something
  // else turns it and gives the second run its baseline.
  EXPECT_NEAR(without, 12.0f, 1.0f);

  // Starts over so the first enemy and the earlier camera position cannot influence the second
  // measurement.
  load();
  ASSERT_TRUE(press("TargetAssist"));
  EXPECT_EQ(GameConfiguration::GetTargetAssist(), 1);
  float with = degreesOffAnEnemyAfterASecond();
  EXPECT_LT(with, 3.0f);
  EXPECT_LT(with, without);
}

TEST_F(MapPiecesTest, AHealthKitHealsOnContactWhileAMedikitWaitsForItsButtonAndStocksOne) {
  GameObject& healthButton = glue->pickupHealthBtn->gameObject();
  int offered = 0;
  // Counts activations, not frames. A button switched off and on again within one frame would look
  // active at each check below but raise the count above 1.
  engine->addActiveListener([&](GameObject& object, bool active) {
    if (&object == &healthButton && active) ++offered;
  });

  player->applyDamage(100.0f);
  // Read after the hit instead of computed, so the test doesn't depend on how much of the 100
  // damage gets through.
  float hurt = player->hitPoints;
  walkInto("Health0");
  EXPECT_FLOAT_EQ(player->hitPoints, hurt + 60.0f);
  EXPECT_FALSE(engine->find("Health0"));
  EXPECT_THAT(notes, Contains("pickup health"));
  // The health kit works on contact, so the button must not have appeared even briefly.
  EXPECT_EQ(offered, 0);

  walkInto("Medikit6");
  // The player stays on the medikit for 30 frames: the offer has to last, and nothing may be
  // stocked before the press.
  for (int frame = 0; frame < 30; ++frame) {
    ASSERT_TRUE(healthButton.activeInHierarchy()) << "frame " << frame;
    step();
  }
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(glue->medicKitText->text, "0");
  ASSERT_TRUE(glue->pickupHealthBtn->press());
  step();
  EXPECT_EQ(glue->medicKitText->text, "1");
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_MEDIKIT, 0), 1);
  EXPECT_FALSE(engine->find("Medikit6"));
  EXPECT_FALSE(healthButton.activeInHierarchy());
  EXPECT_FLOAT_EQ(player->hitPoints, hurt + 60.0f);  // stocked, not healed
}

// The pause panel's way out clears the team scores, as every other way out of a match does, and its
// switches and slider work on the real panel.
TEST_F(MapPiecesTest, ThePausePanelLeavesForTheMenuWithTheScoresClearedAndStoresTheLookSmoothing) {
  ASSERT_TRUE(press("PauseButton"));
  step();
  EXPECT_EQ(engine->time().timeScale, 0.0f);
  ASSERT_TRUE(engine->find("Canvas/PausePanel/Buttons")) << "the panel shows its buttons";
  EXPECT_TRUE(engine->find("Canvas/PausePanel/Heading"));

  engine->find("Canvas/PausePanel/LookSensitivity")->getComponent<Slider>()->setValue(0.4f);
  EXPECT_NEAR(GameConfiguration::GetFloatKeyValue("touchsmooths"), 1.2f, 1e-5f);
  ASSERT_TRUE(press("Canvas/PausePanel/Assist"));
  EXPECT_FALSE(engine->find("TargetAssist")) << "the switch hides the assist button";

  GameStat::myPoints = 12;
  GameStat::oponentsPoints = 9;
  ASSERT_TRUE(press("Canvas/PausePanel/Buttons/Home"));
  step();
  EXPECT_EQ(engine->activeScene().name, "MainMenu");
  EXPECT_EQ(engine->time().timeScale, 1.0f);
  EXPECT_EQ(GameStat::myPoints, 0);
  EXPECT_EQ(GameStat::oponentsPoints, 0);
}

// A lost match's statistics count their cash numbers up from nothing to what was paid.
TEST_F(MapPiecesTest, TheStatisticsOfALostMatchCountTheirCashUpToThePayout) {
  EnemyCounter::instance->HeadSHotCOunter = 4;
  GameStat::instance->FailFun("time");
  std::vector<std::string> shown;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    step();
    std::string now = textOf("Canvas/StatsPanel/TotalCash");
    if (!now.starts_with("<missing") && (shown.empty() || shown.back() != now)) shown.push_back(now);
  }
  const std::string paid = std::to_string(MyNPCWaveManager::instance->lastPayout());
  EXPECT_NE(paid, "0");
  // The payout as written, cleared on the next frame, then counted up past it and back to it.
  ASSERT_GE(shown.size(), 5u) << ::testing::PrintToString(shown);
  EXPECT_EQ(shown[0], paid);
  EXPECT_EQ(shown[1], "");
  EXPECT_LT(std::stoi(shown[2]), std::stoi(paid));
  EXPECT_GT(std::stoi(shown[shown.size() - 2]), std::stoi(paid));
  EXPECT_EQ(shown.back(), paid);
}

// An endless run that fails shows its own panel, not the level's, with this run's numbers.
TEST_F(MapPiecesTest, AFailedEndlessRunShowsTheEndlessFailurePanelWithItsKills) {
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::OnceKey, 0);
  kit::MatchRecord::of(*engine).setInfiniteRun(true);
  EnemyCounter::instance->RemainingEnemies = 5;
  GameStat::instance->FailFun("time");
  step(4 * 60);
  EXPECT_FALSE(engine->find("Canvas/FailPanel"));
  ASSERT_TRUE(engine->find("Canvas/InfiniteFailPanel"));
  EXPECT_EQ(textOf("Canvas/InfiniteFailPanel/CurrentKills"), "5");
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue(GameConfiguration::PreviousEnemyKillsKey, 0), 5);
}

// The talents bar's strip fills while the bar is up at the start of play.
TEST_F(MapPiecesTest, TheTalentsBarsStripFillsWhileTheBarIsUp) {
  GameObject* bar = GameStat::instance->talentsBar.get();
  ASSERT_TRUE(bar);
  bar->setActive(true);
  Image* fill = engine->find("Canvas/TalentsBar/Fill")->getComponent<Image>();
  EXPECT_EQ(fill->fillAmount, 0.0f);
  step(30);
  EXPECT_GT(fill->fillAmount, 0.5f);
  EXPECT_LT(fill->fillAmount, 1.0f);
}

}  // namespace
}  // namespace iw::test
