/*
 * Checks that a map is refused when something a match needs is missing from it. A row edits the
 * parsed map0.json in memory through objectNamed and fieldsOf, the result is saved to a temporary
 * directory, and a new Engine tries to load it. The error must name the file as well as the place,
 * and nothing of the half-loaded map may remain.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneError.h"
#include "game/GameComponents.h"
#include "match/GameStat.h"
#include "support/TempDir.h"

namespace iw::test {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// Looks at the top level only, so an object nested under children is not found and throws.
json& objectNamed(json& scene, const std::string& name) {
  for (json& object : scene["objects"]) {
    if (object["name"] == name) return object;
  }
  throw std::runtime_error("the map has no object " + name);
}

json& fieldsOf(json& object, const std::string& type) {
  for (json& component : object["components"]) {
    if (component["type"] == type) return component["fields"];
  }
  throw std::runtime_error(object["name"].get<std::string>() + " has no " + type);
}

struct Breakage {
  const char* what;
  std::function<void(json&)> apply;
  const char* expected;
};

// A real map with one thing a match needs taken out fails to load, naming the file, the object and
// the field, and no match starts.
TEST(MapSceneChecks, AMapMissingWhatAMatchNeedsDoesNotLoad) {
  registerGameComponents(ComponentRegistry::global());
  // The rows keep two kinds of absence apart: an erased key is reported as a missing field, a key
  // set to null as an empty reference. Lists are checked by length, so three monster templates
  // less one leave 2 where 3 are needed.
  const Breakage breakages[] = {
      {"a panel of the match object",
       [](json& s) { fieldsOf(objectNamed(s, "GameStat"), "GameStat").erase("PausePanel"); },
       "GameStat: GameStat.PausePanel: required field is missing"},
      {"the player character of the player glue",
       [](json& s) { fieldsOf(objectNamed(s, "Player"), "CustomCharacterController")["fpSPlayer"] = nullptr; },
       "Player: CustomCharacterController.fpSPlayer: required reference is empty"},
      {"a monster template",
       [](json& s) { fieldsOf(objectNamed(s, "WaveManager"), "MyNPCWaveManager")["monsterZombie"].erase(0); },
       "WaveManager: MyNPCWaveManager.monsterZombie: has 2 entries, needs at least 3"},
      {"all spawn points but one",
       [](json& s) {
         json& points = objectNamed(s, "SpawnPoints")["children"];
         // Keeps the first point only. The edit is made under SpawnPoints, yet the error names
         // WaveManager, because its field refers to that parent and sets the minimum of 2.
         points.erase(points.begin() + 1, points.end());
       },
       "WaveManager: MyNPCWaveManager.env_Enem_Player_SP_Array[0].spawnPoints_Parent: has 1 entry, needs at least 2"},
  };
  TempDir dir;
  for (const Breakage& breakage : breakages) {
    SCOPED_TRACE(breakage.what);
    Engine engine;
    json scene = json::parse(std::ifstream(engine.dataDir() / "scenes" / "map0.json"));
    breakage.apply(scene);
    std::filesystem::path file = dir / "map0.json";
    std::ofstream(file) << scene.dump(1);
    try {
      engine.loadSceneFile(file, {2, "Map1"});
      ADD_FAILURE() << "the map loaded";
    } catch (const SceneError& error) {
      // The full path of the copy is part of the expected text, so a message without the file name
      // fails too.
      EXPECT_THAT(error.what(), HasSubstr(file.string() + ": " + breakage.expected));
    }
    // The instance is static and outlives a single Engine, so one left behind would carry over
    // into the next row.
    EXPECT_FALSE(GameStat::instance);
    EXPECT_TRUE(engine.rootTransforms().empty());
  }
}

}  // namespace
}  // namespace iw::test
