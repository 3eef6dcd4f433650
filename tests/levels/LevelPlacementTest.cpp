/*
 * Checks two components that place the player and its opponents when a level scene starts. Both
 * tests start a bare scene instead of using build(), fill in the component on an inactive object
 * and activate it, so its start sees finished fields. LevelSettings picks a position from the
 * stored mode and level number; AutomateLevelManager places the player and then sends hunters on a
 * timer.
 */
#include <gmock/gmock.h>

#include "combat/SmoothMouseLook.h"
#include "kit/FighterBrain.h"
#include "kit/Weapon.h"
#include "levels/AutomateLevelManager.h"
#include "levels/LevelFixture.h"
#include "levels/LevelSettings.h"
#include "support/LogCapture.h"

namespace iw::test {
namespace {

using ::testing::Contains;

class LevelPlacementTest : public LevelFrameworkTest {
 protected:
  GameObject& point(Vector3 at, Vector3 angles = Vector3{0.0f}, Transform* parent = nullptr) {
    GameObject& o = object("Point", true, parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles(angles);
    return o;
  }
};

TEST_F(LevelPlacementTest, LevelSettingsPlacesThePlayerByLevelOrAtRandomAndLeavesItWithoutAMode) {
  struct Case {
    const char* infinite;  // nullptr: never stored
    bool moved;
  };
  // The missing key has to come first: reset() keeps the profile, so once a later case has stored
  // the mode it stays there.
  for (const Case& c : {Case{nullptr, false}, Case{"No", true}, Case{"Yes", true}}) {
    SCOPED_TRACE(c.infinite ? c.infinite : "missing");
    reset();
    if (c.infinite) GameConfiguration::SetStringKeyValue(GameConfiguration::InfiniteModeKey, c.infinite);
    GameConfiguration::SetIntegerKeyValue("Level_Num", 1);
    startMatch(kLevelFrameworkScene);
    GameObject& body = object("Player", true);
    body.transform().setLocalPosition({-7, 0, -7});
    GameObject& group = object("Positions", true);
    // The offset separates local from world positions: the second point is at 2 within the group
    // but at 102 in the world.
    group.transform().setLocalPosition({100, 0, 0});
    GameObject& o = object("LevelSettings");
    auto& settings = o.addComponent<LevelSettings>();
    settings.MyPlayer = Handle<GameObject>(&body);
    for (float x : {1.0f, 2.0f, 3.0f}) {
      settings.LevelPositions.emplace_back(&point({x, 0, 0}, {0, 90, 0}, &group.transform()));
    }
    o.setActive(true);
    engine.tick(kFrameDelta);
    Vector3 at = body.transform().localPosition();
    if (!c.moved) {
      EXPECT_EQ(at, (Vector3{-7, 0, -7}));
    } else if (std::string(c.infinite) == "No") {
      // The number counts from 0, so 1 picks the second point, and its local position is taken
      // over as it is.
      EXPECT_EQ(at, (Vector3{2, 0, 0}));  // the level under "Level_Num"
      EXPECT_NEAR(body.transform().localEulerAngles().y, 90.0f, 1e-3f);
    } else {
      // Taken off its group first: its local position is now where it stands.
      EXPECT_EQ(at.x - std::floor(at.x), 0.0f);
      // The random choice may be any of 101, 102 or 103, so the test asks for a whole number above
      // 100.
      EXPECT_GT(at.x, 100.0f);
    }
  }
}

TEST_F(LevelPlacementTest, TheAutomaticSpawnerSendsItsLevelsHuntersOneAfterAnother) {
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::KEY_GRENADE, 4);
  GameConfiguration::SetInfiniteRun(false);
  startMatch(kLevelFrameworkScene);
  GameObject& body = object("Player", true);
  GameObject& raider = object("Raider");
  raider.addComponent<kit::FighterBrain>();
  GameObject& o = object("Spawner");
  auto& spawner = o.addComponent<AutomateLevelManager>();
  spawner.fps_Player = Handle<GameObject>(&body);
  auto& look = object("Look", true).addComponent<SmoothMouseLook>();
  spawner.playerCameraSmoothMouseLook = Handle<SmoothMouseLook>(&look);
  // With one spawn point, one template and one opponent position, any choice among them has a
  // known result.
  spawner.player_Spawn_Points = {Handle<GameObject>(&point({4, 0, 4}, {0, 90, 0}))};
  spawner.types_OF_NPC = {Handle<GameObject>(&raider)};
  spawner.npc_Spawn_Points = {Handle<GameObject>(&point({20, 0, 20}))};
  spawner.total_Enemies_Per_Level = {2};
  spawner.damageToPlayer = {6.5f};
  auto& grenades = object("Grenades", true).addComponent<kit::Weapon>();
  spawner.gernadeWeaaponBehaviour = Handle<kit::Weapon>(&grenades);
  spawner.time_Before_Start_Spawning = 1.0f;
  spawner.time_BTW_NPC_Spawns = 2.0f;
  o.setActive(true);
  LogCapture log;
  engine.tick(kFrameDelta);
  EXPECT_EQ(grenades.ammo, 4);
  EXPECT_EQ(spawner.remainingEnemies, 2);
  EXPECT_EQ(body.transform().localPosition(), (Vector3{4, 0, 4}));
  // The look direction is reset to the spawn point's 90 degrees, so the camera does not turn back
  // to its old heading.
  EXPECT_NEAR(math::eulerAngles(look.originalRotation).y, 90.0f, 1e-3f);
  // Counts root objects with a brain except the inactive template, so each hunter found is a copy
  // that was sent out.
  auto hunters = [&] {
    std::vector<kit::FighterBrain*> out;
    for (Transform* root : engine.rootTransforms()) {
      auto* brain = root->gameObject().getComponent<kit::FighterBrain>();
      if (brain && &root->gameObject() != &raider) out.push_back(brain);
    }
    return out;
  };
  run(0.9);
  EXPECT_TRUE(hunters().empty());
  // Past the 1 s before the first hunter; the second follows 2 s later, at about 3 s.
  run(0.2);
  ASSERT_EQ(hunters().size(), 1u);
  EXPECT_EQ(hunters()[0]->order, kit::FighterOrder::Hunt);
  EXPECT_EQ(hunters()[0]->huntTarget.get(), &body);
  EXPECT_EQ(hunters()[0]->attackDamage, 6.5f);
  EXPECT_EQ(hunters()[0]->transform().position(), (Vector3{20, 0, 20}));
  run(2.0);
  EXPECT_EQ(hunters().size(), 2u);
  EXPECT_THAT(log.texts(), ::testing::Not(Contains("End Of Coroutine")));
  // The wait also follows the last hunter, so the end is logged only about 2 s after it.
  run(2.0);
  EXPECT_THAT(log.texts(), Contains("End Of Coroutine"));
}

}  // namespace
}  // namespace iw::test
