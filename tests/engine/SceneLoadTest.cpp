/*
 * Drives scene changes through a build list of three small scenes, one of them faulty, and checks
 * when a change happens, what survives it and in which order the components are called. The
 * fixture collects the names of loaded scenes in `loads`, while Recorder components write their
 * calls to a shared journal that take() returns and empties. A test that needs the calls of one
 * phase alone must therefore empty the journal just before it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "SceneFiles.h"
#include "engine/core/EngineConfig.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneError.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Marks its object during awake, which runs as part of the load that creates it, so the mark is in
// place before the next scene change.
struct Keeper : Behaviour {
  void awake() override { engine().markSurviveSceneLoads(gameObject()); }
};

class SceneLoadTest : public EngineTest {
 protected:
  // The scene files and build.json are written before the list is read. broken.json does no harm
  // here: its unknown type is noticed only when that scene is loaded, which the test of a failed
  // load relies on.
  void SetUp() override {
    EngineTest::SetUp();
    registerTestComponents();
    ComponentRegistry::global().add<Keeper>("Keeper");
    ComponentRegistry::global().add<Recorder>("Recorder");
    writeFile(dir, "first.json", R"({"objects": [
        {"name": "Services", "components": [{"type": "Keeper"}]},
        {"name": "Menu", "components": [{"type": "Recorder"}]}]})");
    writeFile(dir, "second.json", R"({"objects": [{"name": "Arena", "components": [{"type": "Holder"}]}]})");
    writeFile(dir, "broken.json", R"({"objects": [{"name": "Oops", "components": [{"type": "Nope"}]}]})");
    writeFile(dir, "build.json", R"([{"index": 0, "name": "First", "file": "first.json"},
                                {"index": 1, "name": "Second", "file": "second.json"},
                                {"index": 2, "name": "Broken", "file": "broken.json"}])");
    engine.setBuildList(BuildList::load(dir.path() / "build.json"));
    engine.addSceneLoadedListener([this](const SceneInfo& scene) { loads.push_back(scene.name); });
  }
  TempDir dir;
  std::vector<std::string> loads;
};

// loadSceneNow changes the scene before it returns, while loadScene only notes the request and the
// running frame finishes with the old scene. Both take an index or a name, and the listener hears
// of both kinds.
TEST_F(SceneLoadTest, LoadsByIndexAndByNameAtTheEndOfTheFrame) {
  engine.loadSceneNow(0);
  EXPECT_EQ(engine.activeScene().buildIndex, 0);
  EXPECT_EQ(engine.activeScene().name, "First");
  engine.loadScene("Second");
  EXPECT_EQ(engine.activeScene().name, "First");  // only requested
  frames(1);
  EXPECT_EQ(engine.activeScene().name, "Second");
  EXPECT_EQ(engine.activeScene().buildIndex, 1);
  EXPECT_THAT(loads, ElementsAre("First", "Second"));
}

TEST_F(SceneLoadTest, SurvivingObjectsAndTheirHandlesOutliveTheLoad) {
  engine.setFixedDeltaTime(1.0f);
  engine.loadSceneNow("First");
  Handle<GameObject> services(engine.find("Services"));
  Handle<GameObject> menu(engine.find("Menu"));
  frames(1);
  // Throws away the entries of the first load and frame, so that the list checked below holds the
  // second frame alone.
  take();
  engine.loadScene(1);
  frames(1);
  // The handle to the marked object stays valid. The one to the destroyed object turns empty, so
  // it can be tested without touching freed memory.
  EXPECT_TRUE(services);
  EXPECT_FALSE(menu);
  // The old scene still gets its update and late update in the frame that carries out the request;
  // disable and destroy follow at the end of it.
  EXPECT_THAT(take(), ElementsAre("r.update", "r.late", "r.disable", "r.destroy"));
  ASSERT_NE(engine.find("Arena"), nullptr);
  // Surviving roots stand before the roots of the new scene.
  EXPECT_EQ(engine.rootTransforms().front(), &services->transform());
}

// A registry's scene-start hooks run on each load once the old scene is gone and the new one is
// active, before any of its objects awakes.
TEST_F(SceneLoadTest, SceneStartHooksRunBetweenTheOldScenesEndAndTheNewScenesAwake) {
  // A registry of its own keeps the hook out of the global one, which other tests use. The engine
  // receives a pointer to it, so the registry is declared first and is destroyed after the engine.
  ComponentRegistry registry;
  registry.add<Recorder>("Recorder");
  auto hook = [](Engine& loading, const SceneInfo& scene) {
    // Both scenes contain an object named Menu. "menu=false" in the second load therefore proves
    // two things at once: the old Menu is gone and the new one is not there yet.
    journal().push_back(fmt::format("hook {} active={} menu={}", scene.name, loading.activeScene().name,
                                    loading.find("Menu") != nullptr));
  };
  registry.addSceneStartHook(hook);
  registry.addSceneStartHook(hook);  // the same hook again is one hook
  EngineConfig config;
  config.registry = &registry;
  Engine own(std::move(config));
  own.setBuildList(BuildList::load(dir.path() / "build.json"));
  writeFile(dir, "recorded.json", R"({"objects": [{"name": "Menu", "components": [{"type": "Recorder"}]}]})");
  own.loadSceneFile(dir.path() / "recorded.json", {5, "Recorded"});
  own.loadSceneFile(dir.path() / "recorded.json", {6, "Again"});
  EXPECT_THAT(take(), ElementsAre("hook Recorded active=Recorded menu=false", "r.awake", "r.enable", "r.disable",
                                  "r.destroy", "hook Again active=Again menu=false", "r.awake", "r.enable"));
}

// The order is depth first: the components of A in file order, then those of its child B, then C.
// Each component is enabled directly after its own awake, before the next one wakes. Hidden is
// inactive and appears in neither list.
TEST_F(SceneLoadTest, ObjectsAwakeAndEnableInFileOrderAndStartOnTheFirstFrame) {
  engine.setFixedDeltaTime(1.0f);
  auto file = writeFile(dir, "ordered.json", R"({"objects": [
      {"name": "A", "components": [{"type": "Recorder", "fields": {"label": "a1"}}, {"type": "Recorder", "fields": {"label": "a2"}}],
       "children": [{"name": "B", "components": [{"type": "Recorder", "fields": {"label": "b"}}]},
                    {"name": "Hidden", "active": false, "components": [{"type": "Recorder", "fields": {"label": "h"}}]}]},
      {"name": "C", "components": [{"type": "Recorder", "fields": {"label": "c"}}]}]})");
  engine.loadSceneFile(file, {9, "Ordered"});
  EXPECT_THAT(take(), ElementsAre("a1.awake", "a1.enable", "a2.awake", "a2.enable", "b.awake", "b.enable", "c.awake",
                                  "c.enable"));
  // The frame works in phases across all objects: all starts come before the first update, and all
  // updates before the first late update.
  frames(1);
  EXPECT_THAT(take(), ElementsAre("a1.start", "a2.start", "b.start", "c.start", "a1.update", "a2.update", "b.update",
                                  "c.update", "a1.late", "a2.late", "b.late", "c.late"));
}

// A requested load fails inside the frame, where no caller could catch an exception, so the
// message is kept in lastSceneError and the old scene goes on. loadSceneNow throws to its caller
// instead, here because the list has no index 7.
TEST_F(SceneLoadTest, AFailedLoadKeepsTheRunningScene) {
  engine.loadSceneNow("First");
  engine.loadScene("Broken");
  frames(1);
  EXPECT_EQ(engine.activeScene().name, "First");
  ASSERT_TRUE(engine.lastSceneError());
  EXPECT_THAT(*engine.lastSceneError(), HasSubstr("broken.json: Oops: components[0]: unknown component type"));
  EXPECT_NE(engine.find("Menu"), nullptr);
  EXPECT_THROW(engine.loadSceneNow(7), SceneError);
}

// Reading goes on after the first bad entry, so one error carries both problems. Entries count
// from zero: entry 1 repeats index 0, and entry 2 gives its index as a string.
TEST_F(SceneLoadTest, ABuildListWithProblemsIsRejected) {
  auto file = writeFile(dir, "bad-build.json", R"([{"index": 0, "name": "A", "file": "a.json"},
                                              {"index": 0, "name": "A", "file": "b.json"},
                                              {"index": "1", "name": "C", "file": "c.json"}])");
  try {
    BuildList::load(file);
    FAIL() << "accepted a bad build list";
  } catch (const SceneError& error) {
    EXPECT_THAT(error.what(), HasSubstr("bad-build.json: entry 1: index 0 is listed twice"));
    EXPECT_THAT(error.what(), HasSubstr("bad-build.json: entry 2: expected exactly"));
  }
}

}  // namespace
}  // namespace iw::test
