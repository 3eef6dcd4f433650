#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "kit/FighterBrain.h"
#include "kit/PlayerCharacter.h"
#include "kit/WaveSpawner.h"
#include "kit/WaypointGroup.h"
#include "levels/AutomateLevelManager.h"
#include "levels/LevelController.h"
#include "match/MyNPCWaveManager.h"
#include "match/NPCSpawnPoint.h"
#include "match/StroyModeManager.h"
#include "profile/GameConfiguration.h"
#include "support/Frames.h"

namespace iw::test {
namespace {

// A gameplay map as a waves match starts it, with nobody in it but the player.
void startMap(Engine& engine, const char* name) {
  registerGameComponents(ComponentRegistry::global());
  engine.setBuildList(BuildList::load(engine.dataDir() / "scenes" / "build.json"));
  GameConfiguration::SetFirstTimePlay();
  GameConfiguration::SetSelectedMode(0);
  engine.loadSceneNow(name);
  MyNPCWaveManager::instance->typesOfNPC.clear();
  MyNPCWaveManager::instance->teamMembers.clear();
  engine.tick(kFrameDelta);
}

class MapNavigationTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    engine = std::make_unique<Engine>();
    startMap(*engine, GetParam());
  }
  NavMesh& mesh() { return NavMesh::of(*engine); }
  std::unique_ptr<Engine> engine;
};

using Places = std::vector<std::pair<std::string, Vector3>>;

void addPlace(Places& places, const Handle<GameObject>& object) {
  if (object) places.emplace_back(object->path(), object->transform().position());
}

// Every place stands on the mesh and the player (where the scene starts it) can walk to it.
void expectOnTheMeshAndReachable(Engine& engine, Places places, const char* scene) {
  auto* player = engine.findFirstObjectOfType<kit::PlayerCharacter>();
  ASSERT_TRUE(player);
  places.emplace_back("the player", player->transform().position());
  ASSERT_GT(places.size(), 10u);
  NavMesh& mesh = NavMesh::of(engine);
  std::vector<Vector3> corners;
  for (const auto& [name, at] : places) {
    EXPECT_TRUE(mesh.onMesh(at)) << scene << ": " << name << " is off the navigation mesh";
    EXPECT_TRUE(mesh.findPath(player->transform().position(), at, corners))
        << scene << ": no way from the player to " << name;
  }
}

TEST_P(MapNavigationTest, SpawnPointsPatrolPointsAndThePlayerStandOnTheMeshAndReachEachOther) {
  Places places;
  for (Transform* root : engine->rootTransforms()) {
    for (auto* point : root->gameObject().getComponentsInChildren<NPCSpawnPoint>(true)) {
      addPlace(places, Handle<GameObject>(&point->gameObject()));
    }
    for (auto* route : root->gameObject().getComponentsInChildren<kit::WaypointGroup>(true)) {
      for (std::size_t i = 0; i < route->count(); ++i) {
        places.emplace_back(route->gameObject().path() + " point " + std::to_string(i), route->waypoint(i));
      }
    }
  }
  expectOnTheMeshAndReachable(*engine, places, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryMap, MapNavigationTest, ::testing::Values("Map1", "Map2", "Map3", "Map4"));

// The story route: every checkpoint's start, trigger and enemy spawn points and the final point.
TEST(RouteNavigation, TheStoryRoutesPointsStandOnTheMeshAndReachEachOther) {
  Engine engine;
  registerGameComponents(ComponentRegistry::global());
  engine.setBuildList(BuildList::load(engine.dataDir() / "scenes" / "build.json"));
  GameConfiguration::SetFirstTimePlay();
  GameConfiguration::SetSelectedMode(kit::GameMode::Story);
  engine.loadSceneNow("Story");
  engine.tick(kFrameDelta);
  ASSERT_TRUE(StroyModeManager::instance);
  Places places;
  for (const StroyModeManager::StroyLogic& checkpoint : StroyModeManager::instance->storyCheckPoints) {
    addPlace(places, checkpoint.playerSpwanPoints);
    addPlace(places, checkpoint.checkPoint);
    for (const Handle<GameObject>& point : checkpoint.enemiesSpwanPoints) addPlace(places, point);
  }
  addPlace(places, StroyModeManager::instance->finalCheckPoint);
  expectOnTheMeshAndReachable(engine, places, "Story");
}

// The level framework's levels, the inactive ones too: starts, the enemies standing there,
// destinations, and the wave and automatic spawners' points.
TEST(RouteNavigation, TheLevelFrameworksPointsStandOnTheMeshAndReachEachOther) {
  Engine engine;
  registerGameComponents(ComponentRegistry::global());
  engine.setBuildList(BuildList::load(engine.dataDir() / "scenes" / "build.json"));
  GameConfiguration::SetFirstTimePlay();
  GameConfiguration::SetSelectedMode(kit::GameMode::Waves);
  engine.loadSceneNow("GamePlay");
  engine.tick(kFrameDelta);
  Places places;
  for (Transform* root : engine.rootTransforms()) {
    for (auto* level : root->gameObject().getComponentsInChildren<LevelController>(true)) {
      addPlace(places, level->InitialPlayerPos);
      addPlace(places, level->DestinationPoint);
      for (const Handle<GameObject>& enemy : level->enemies) {
        if (enemy && enemy->getComponent<kit::FighterBrain>()) addPlace(places, enemy);
      }
    }
    for (auto* spawner : root->gameObject().getComponentsInChildren<kit::WaveSpawner>(true)) {
      for (const Handle<GameObject>& point : spawner->spawnPoints) addPlace(places, point);
    }
    for (auto* spawner : root->gameObject().getComponentsInChildren<AutomateLevelManager>(true)) {
      for (const Handle<GameObject>& point : spawner->player_Spawn_Points) addPlace(places, point);
      for (const Handle<GameObject>& point : spawner->npc_Spawn_Points) addPlace(places, point);
    }
  }
  expectOnTheMeshAndReachable(engine, places, "GamePlay");
}

// On the first map, a fighter hunting the player who stands behind the cover block at x -10..-6,
// z 5.5..6.5 walks round the block to reach the player, its capsule never inside the block.
TEST(MapNavigation, AFighterReachesATargetBehindCoverWithoutEnteringIt) {
  Engine engine;
  startMap(engine, "Map1");
  auto* player = engine.findFirstObjectOfType<kit::PlayerCharacter>();
  ASSERT_TRUE(player);
  player->transform().setPosition({-8, 0, 9});
  GameObject* cover = engine.find("Environment/Cover0");
  ASSERT_TRUE(cover);
  GameObject& fighter = engine.instantiate(*engine.findTemplate("M1_Raider"), {-8, 0, 2}, Quaternion{1, 0, 0, 0});
  auto* brain = fighter.getComponent<kit::FighterBrain>();
  brain->huntTarget = Handle<GameObject>(&player->gameObject());
  brain->attackRange = 2.0f;  // it closes in to 1.6 m
  // It strafes round the player as it fires, into the player's auto fire: here it only has to get there.
  fighter.getComponent<kit::CharacterDamage>()->hitPoints = 1e9f;
  Shape block = cover->getComponent<Collider>()->worldShape();
  float nearest = 1e9f;
  for (int frame = 0; frame < 15 * 60; ++frame) {
    engine.tick(kFrameDelta);
    Shape capsule = fighter.getComponent<CharacterController>()->worldShape();
    ASSERT_GT(capsule.separation(block).distance, -1e-3f) << "frame " << frame;
    Vector3 off = fighter.transform().position() - player->transform().position();
    nearest = std::min(nearest, std::hypot(off.x, off.z));
  }
  EXPECT_LT(nearest, 2.0f);
}

// The first map's grenade, thrown from eye height at the north wall, falls, bounces off the ground
// and the wall, rolls to a stop and explodes (and goes) where it lies.
TEST(MapNavigation, AThrownGrenadeBouncesBackOffAWallAndExplodesWhereItCameToRest) {
  Engine engine;
  startMap(engine, "Map1");
  GameObject* wall = engine.find("Environment/WallNorth");
  ASSERT_NE(wall, nullptr);
  const float face = wall->transform().position().z - 0.5f;  // the wall is a metre thick
  GameObject& grenade =
      engine.instantiate(*engine.findTemplate("M1_Grenade"), {-20, 1.6f, face - 4.5f}, Quaternion{1, 0, 0, 0});
  grenade.getComponent<Rigidbody>()->velocity = {0, 0, 6};
  Handle<GameObject> alive(&grenade);
  std::vector<Vector3> track;
  while (alive && track.size() < std::size_t{10} * 60) {
    track.push_back(alive->transform().position());
    engine.tick(kFrameDelta);
  }
  ASSERT_FALSE(alive) << "it never went off";
  float furthest = 0.0f;
  for (const Vector3& at : track) furthest = std::max(furthest, at.z);
  Vector3 rest = track.back();
  EXPECT_GT(furthest, face - 0.5f);  // at the wall
  EXPECT_LT(furthest, face);         // and not through it
  EXPECT_LT(rest.z, furthest - 0.3f);
  EXPECT_NEAR(rest.y, 0.1f, 0.02f);  // lying on the ground
  // It lay still for its last half second.
  EXPECT_LT(glm::length(track[track.size() - 30] - rest), 1e-3f);
}

}  // namespace
}  // namespace iw::test
