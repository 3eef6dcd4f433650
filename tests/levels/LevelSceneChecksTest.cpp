/*
 * Checks that the loader refuses the story and gameplay scenes once a single piece of their data
 * is broken. A table row names a scene, an edit to its parsed JSON and a part of the expected
 * error text; fieldsOf reaches the component to edit, with find walking down through nested
 * children. The edited copy goes into a temporary directory and is loaded by a fresh Engine, so
 * the real data stays as it is and no row sees the damage of another. The game's component types
 * are registered once, ahead of the first load.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneError.h"
#include "game/GameComponents.h"
#include "support/TempDir.h"

namespace iw::test {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// The object named `name` anywhere in a tree of objects.
json* find(json& objects, const std::string& name) {
  for (json& object : objects) {
    if (object["name"] == name) return &object;
    // On a non-const json, operator[] adds a missing key, so contains keeps objects without
    // children from gaining a null entry.
    if (object.contains("children")) {
      if (json* found = find(object["children"], name)) return found;
    }
  }
  return nullptr;
}

// Returns a reference into the scene, so an edit through it ends up in the file written later. The
// first component of the type is taken, and a missing object or component throws instead of
// leaving a row that breaks nothing.
json& fieldsOf(json& scene, const std::string& name, const std::string& type) {
  json* object = find(scene["objects"], name);
  if (!object) throw std::runtime_error("the scene has no object " + name);
  for (json& component : (*object)["components"]) {
    if (component["type"] == type) return component["fields"];
  }
  throw std::runtime_error(name + " has no " + type);
}

struct Breakage {
  const char* file;
  const char* what;
  std::function<void(json&)> apply;
  const char* expected;
};

// The story and level scenes with one thing their play needs broken fail to load, naming the object
// and the field.
TEST(LevelSceneChecks, AStoryOrLevelSceneMissingWhatItsPlayNeedsDoesNotLoad) {
  registerGameComponents(ComponentRegistry::global());
  auto checkpoint = [](json& s) -> json& {
    return fieldsOf(s, "StoryManager", "StroyModeManager")["storyCheckPoints"][1];
  };
  const Breakage breakages[] = {
      {"story.json", "waves that do not add up", [&](json& s) { checkpoint(s)["totalEnemies"] = 5; },
       "StoryManager: StroyModeManager.storyCheckPoints[1].totalEnemies: 2 waves of 2 make 4, not 5"},
      {"story.json", "a spawn point short", [&](json& s) { checkpoint(s)["enemiesSpwanPoints"].erase(0); },
       "StroyModeManager.storyCheckPoints[1].enemiesSpwanPoints: has 3 entries, needs at least 4"},
      {"story.json", "a wave without its object", [&](json& s) { checkpoint(s)["objectToActive"].erase(0); },
       "StroyModeManager.storyCheckPoints[1].objectToActive: has 1 entry, needs at least 2"},
      {"gameplay.json", "a wave level without the kit's waves",
       [](json& s) { fieldsOf(s, "Level3", "LevelController").erase("WaveManagerObj"); },
       "LevelController.WaveManagerObj: a level played in waves needs the kit's wave manager object"},
      {"gameplay.json", "a level that is no level",
       [](json& s) { fieldsOf(s, "GameController", "GameController")["Levels"][1] = "@assistLookAt"; },
       "GameController.Levels: level 1 (AssistLookAt) carries no LevelController"},
  };
  TempDir dir;
  for (const Breakage& breakage : breakages) {
    SCOPED_TRACE(breakage.what);
    Engine engine;
    json scene = json::parse(std::ifstream(engine.dataDir() / "scenes" / breakage.file));
    breakage.apply(scene);
    std::filesystem::path file = dir / breakage.file;
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // loaded.
    std::ofstream(file) << scene.dump(1);
    try {
      engine.loadSceneFile(file, {6, "Story"});
      // Reached only when nothing was thrown; the failure is recorded without leaving the loop, so
      // later rows still run.
      ADD_FAILURE() << "the scene loaded";
    } catch (const SceneError& error) {
      EXPECT_THAT(error.what(), HasSubstr(breakage.expected));
    }
    EXPECT_TRUE(engine.rootTransforms().empty());
  }
}

}  // namespace
}  // namespace iw::test
