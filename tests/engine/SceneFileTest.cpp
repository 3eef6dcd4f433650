/*
 * Writes scene JSON into a temporary directory, loads it through the engine and checks the
 * resulting objects, or the text of the error when the load must fail. SetUp has to register the
 * component types before a load, because the JSON names them by their registered names. One large
 * scene, kScene, serves the tests of loading, of copying templates and of dumping, so a change to
 * it touches all three. The error tests use small scenes with a fault at a known place and compare
 * the place the message gives. The remaining tests cover what a failed load leaves in the engine
 * and the flag that lets a behaviour start disabled.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "SceneFiles.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/SceneError.h"

namespace iw::test {
namespace {

using ::testing::HasSubstr;

class SceneFileTest : public EngineTest {
 protected:
  // The base set-up runs first. The global registry belongs to the process, so in a run of several
  // tests the same types are registered again for each one, and add has to accept the repeat.
  void SetUp() override {
    EngineTest::SetUp();
    registerTestComponents();
  }
  // Each call overwrites scene.json, so a test can load several texts in turn and the messages
  // name the same path each time. The scene gets build index 0 and the name "Test" without any
  // build list.
  void load(const std::string& text) { engine.loadSceneFile(writeFile(dir, "scene.json", text), {0, "Test"}); }
  // Returns the message of the SceneError. A load that succeeds gives a fixed sentence instead, so
  // the caller's substring check fails and prints it. Only SceneError is caught: another exception
  // type leaves the function and fails the test.
  std::string loadError(const std::string& text) {
    try {
      load(text);
    } catch (const SceneError& error) {
      return error.what();
    }
    return "loaded without error";
  }
  TempDir dir;
};

// A reference starts with "@" and an id. For a Handle<GameObject> "@canvas" gives the object;
// "@label/Text" also names the component. The boss's peer says only "@template/Enemy" and still
// ends at a Holder, because the field's type decides, while the gun's peer spells the component
// out. The id "gun" is used only inside its own template.
constexpr const char* kScene = R"({
  "objects": [
    {"id": "canvas", "name": "Canvas", "children": [
      {"id": "label", "name": "Label", "tag": "Score", "components": [{"type": "Text", "fields": {"text": "0"}}]}
    ]},
    {"id": "boss", "name": "Boss", "position": [1, 2, 3], "rotation": [0, 90, 0], "active": false,
     "components": [{"type": "Holder", "fields": {
        "count": 3, "speed": 2.5, "label": "it's \"quoted\"", "flag": true, "offset": [0, 1, 0], "list": [1, 2],
        "target": "@canvas", "caption": "@label/Text", "peer": "@template/Enemy"}}]}
  ],
  "templates": [
    {"name": "Enemy", "components": [{"type": "Holder", "fields": {"count": 7, "target": "@gun", "peer": "@template/Enemy"}}],
     "children": [{"id": "gun", "name": "Gun", "position": [0, 0, 1], "components": [{"type": "Holder", "fields": {"peer": "@template/Enemy/Holder"}}]}]}
  ]
})";

// Checks one value of nearly every field kind in kScene, then the references, which must end at
// the very objects that the engine finds by path.
TEST_F(SceneFileTest, LoadsObjectsFieldsAndReferences) {
  load(kScene);
  GameObject* label = engine.find("Canvas/Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->tag(), "Score");
  EXPECT_EQ(label->getComponent<Text>()->text, "0");

  const GameObject* enemy = engine.findTemplate("Enemy");
  ASSERT_NE(enemy, nullptr);
  // The argument true includes inactive objects; the boss is one. The Holders of the template are
  // not found this way: the count checked below is the boss's 3, not the template's 7.
  Holder* boss = engine.findFirstObjectOfType<Holder>(true);
  ASSERT_NE(boss, nullptr);
  EXPECT_FALSE(boss->gameObject().activeSelf());
  EXPECT_EQ(boss->awakes, 0);  // inactive objects wait for their first activation
  EXPECT_EQ(boss->count, 3);
  EXPECT_FLOAT_EQ(boss->speed, 2.5f);
  EXPECT_EQ(boss->label, "it's \"quoted\"");
  EXPECT_TRUE(boss->flag);
  EXPECT_EQ(boss->list, (std::vector<int>{1, 2}));
  EXPECT_EQ(boss->target.get(), engine.find("Canvas"));
  EXPECT_EQ(boss->caption.get(), label->getComponent<Text>());
  // The reference leads to the template's own component; loading makes no copy of the template for
  // it.
  EXPECT_EQ(boss->peer.get(), enemy->getComponent<Holder>());
  // A turn of 90 degrees about y takes the forward direction from +z to +x. The sine and cosine
  // are rounded, hence the tolerance, while the position is stored as given and compared exactly.
  EXPECT_NEAR(boss->transform().forward().x, 1.0f, 1e-6f);
  EXPECT_EQ(boss->transform().position(), Vector3(1, 2, 3));
}

// References from one part of a template to another must lead to the matching part of the copy. If
// they kept pointing at the template, copies would act on an object that does not run.
TEST_F(SceneFileTest, TemplateCopiesKeepFieldsAndPointInsideThemselves) {
  load(kScene);
  const GameObject& enemy = *engine.findTemplate("Enemy");
  // The position and rotation apply to the root of the copy; the child keeps its local place of
  // (0, 0, 1) and moves along with the root.
  GameObject& copy = engine.instantiate(enemy, Vector3(5, 0, 0), math::euler({0, 180, 0}));
  Holder* root = copy.getComponent<Holder>();
  GameObject* gun = &copy.transform().child(0).gameObject();
  EXPECT_EQ(root->count, 7);
  EXPECT_EQ(root->awakes, 1);
  EXPECT_EQ(root->target.get(), gun);  // remapped to the copy's own child
  EXPECT_EQ(root->peer.get(), root);   // the template's self-reference too
  EXPECT_EQ(gun->getComponent<Holder>()->peer.get(), root);
  // The half turn about y takes the child's local (0, 0, 1) to (0, 0, -1). Adding the root's (5,
  // 0, 0) leaves z at -1.
  EXPECT_NEAR(gun->transform().position().z, -1.0f, 1e-5f);  // placed and turned as asked
  EXPECT_EQ(enemy.getComponent<Holder>()->awakes, 0);        // the template itself never runs

  // A copy of a copy is independent again.
  GameObject& second = engine.instantiate(copy);
  // The source is now a live object whose target already is its own child, so this remapping
  // starts from the first copy and not from the template. No position is passed, and the second
  // copy takes that of its source.
  EXPECT_EQ(second.getComponent<Holder>()->target.get(), &second.transform().child(0).gameObject());
  EXPECT_EQ(second.transform().position(), copy.transform().position());
}

// A message is built as file, object path, component and field, then the problem. The object path
// joins names with a slash, so B under A reads "A/B", and objects of a template start with
// "template T". List positions count from zero: the bad value in [1, true] is list[1].
TEST_F(SceneFileTest, EveryProblemNamesFileObjectAndField) {
  struct Case {
    const char* what;
    const char* scene;
    const char* expected;
  };
  // The rows on required references differ in a small way: a key left out is "missing", a key
  // given as null is "empty". An empty list satisfies a required list, but a null entry inside it
  // does not. In the row where "@b" stands before object b, the complaint is about the missing
  // Holder, which shows that rules are checked once later objects exist.
  const Case cases[] = {
      {"bad JSON", R"({"objects": [)", "not valid JSON"},
      {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "A: components[0]: unknown component type \"Nope\""},
      {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"cuont": 1}}]}]})",
       "A: Holder.cuont: unknown field"},
      {"wrong value type",
       R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Holder", "fields": {"count": "3"}}]}]}]})",
       "A/B: Holder.count: expected a whole number, got a string"},
      {"wrong element type",
       R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"list": [1, true]}}]}]})",
       "A: Holder.list[1]: expected a whole number, got a boolean"},
      {"dangling reference",
       R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"target": "@nowhere"}}]}]})",
       "A: Holder.target: dangling reference \"@nowhere\""},
      {"required reference missing",
       R"({"objects": [{"name": "A", "components": [{"type": "Needy", "fields": {"many": []}}]}]})",
       "A: Needy.must: required field is missing"},
      {"required reference empty",
       R"({"objects": [{"name": "A", "components": [{"type": "Needy", "fields": {"must": null, "many": []}}]}]})",
       "A: Needy.must: required reference is empty"},
      {"required list with an empty entry",
       R"({"objects": [{"id": "a", "name": "A", "children": [{"name": "B", "components": [{"type": "Needy", "fields": {"must": "@a", "many": ["@a", null]}}]}]}]})",
       "A/B: Needy.many[1]: required reference is empty"},
      {"rule broken",
       R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Ruled", "fields": {"least": 2, "items": [1]}}]}]}]})",
       "A/B: Ruled.items: has 1 entry, needs at least 2: as many as least says"},
      {"rule on what a reference names, further down the file",
       R"({"objects": [{"name": "A", "components": [{"type": "Ruled", "fields": {"leader": "@b"}}]}, {"id": "b", "name": "B"}]})",
       "A: Ruled.leader: carries no Holder"},
      {"rule broken in a template",
       R"({"templates": [{"name": "T", "components": [{"type": "Ruled", "fields": {"least": 1}}]}]})",
       "template T: Ruled.items: has 0 entries, needs at least 1"},
      {"number out of its range",
       R"({"objects": [{"name": "A", "components": [{"type": "QuitAfter", "fields": {"seconds": -1}}]}]})",
       "A: QuitAfter.seconds: -1 is not between 0 and 3600"},
      {"list entry out of its range",
       R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"list": [1, 20000]}}]}]})",
       "A: Holder.list[1]: 20000 is not between 0 and 10000"},
      {"unknown object key", R"({"objects": [{"name": "A", "positon": [0, 0, 0]}]})", "A: positon: unknown key"},
      {"template reaching out",
       R"({"objects": [{"id": "a", "name": "A"}], "templates": [{"name": "T", "components": [{"type": "Holder", "fields": {"target": "@a"}}]}]})",
       "template T: Holder.target: dangling reference \"@a\": a template can only refer"},
  };
  // All rows load into the same engine. That works because a failed load adds no objects, so a row
  // cannot disturb the next one. EXPECT, unlike ASSERT, lets the remaining rows run after a
  // mismatch.
  for (const Case& c : cases) {
    std::string error = loadError(c.scene);
    EXPECT_THAT(error, HasSubstr(dir.path().string() + "/scene.json: ")) << c.what;
    EXPECT_THAT(error, HasSubstr(c.expected)) << c.what;
  }
}

// In the first scene the unresolved "@x" also leaves the handle empty, and in the second the
// rejected items would leave zero entries where least asks for 1. Each could therefore produce a
// second message that only repeats the first fault.
TEST_F(SceneFileTest, AProblemIsReportedOnceAndSoundFieldsPassTheirRules) {
  // A required reference that does not resolve is dangling, not empty as well; a component whose
  // fields did not load is not checked against its rules.
  for (const char* scene :
       {R"({"objects": [{"name": "A", "components": [{"type": "Needy", "fields": {"must": "@x", "many": []}}]}]})",
        R"({"objects": [{"name": "A", "components": [{"type": "Ruled", "fields": {"least": 1, "items": "1"}}]}]})"}) {
    try {
      load(scene);
      ADD_FAILURE() << "loaded: " << scene;
    } catch (const SceneError& error) {
      EXPECT_EQ(error.problems().size(), 1u) << error.what();
    }
  }
  // The counterpart in which the rules hold: two items for a least of 2, a leader that carries a
  // Holder, and both required fields filled. An exception here would fail the test.
  load(R"({"objects": [{"id": "h", "name": "H", "components": [{"type": "Holder"}]},
                       {"name": "A", "components": [{"type": "Ruled", "fields": {"least": 2, "items": [1, 2], "leader": "@h"}},
                                                    {"type": "Needy", "fields": {"must": "@h", "many": ["@h"]}}]}]})");
  EXPECT_EQ(engine.find("A")->getComponent<Ruled>()->leader.get(), engine.find("H"));
}

// The sound object A comes before the faulty B, and a sound template stands beside them. Neither
// may appear afterwards, so the load has to find the problems before it changes the engine, or
// undo its work. The object created earlier must stay as well.
TEST_F(SceneFileTest, AFileWithProblemsLeavesNothingBehind) {
  engine.createObject("kept");
  std::string error = loadError(R"({"objects": [{"name": "A", "components": [{"type": "Holder"}]},
                                               {"name": "B", "components": [{"type": "Nope"}]}],
                                   "templates": [{"name": "T"}]})");
  EXPECT_THAT(error, HasSubstr("Nope"));
  // Stops the test on a mismatch, because the next line reads element 0.
  ASSERT_EQ(engine.rootTransforms().size(), 1u);
  EXPECT_EQ(engine.rootTransforms()[0]->gameObject().name(), "kept");
  EXPECT_EQ(engine.findTemplate("T"), nullptr);
}

// The key "enabled" is not listed in Holder::reflect, yet it is accepted for this Behaviour, kept
// by instantiate and written by dumpObject.
TEST_F(SceneFileTest, BehavioursCanStartDisabledAndCopiesKeepTheFlag) {
  load(R"({"objects": [{"name": "Off", "components": [{"type": "Holder", "fields": {"enabled": false}}]}],
           "templates": [{"name": "Quiet", "components": [{"type": "Holder", "fields": {"enabled": false}}]}]})");
  Holder* off = engine.findFirstObjectOfType<Holder>();
  ASSERT_NE(off, nullptr);
  EXPECT_FALSE(off->enabled());
  EXPECT_EQ(off->awakes, 1);  // awake runs whatever the flag
  GameObject& copy = engine.instantiate(*engine.findTemplate("Quiet"));
  EXPECT_FALSE(copy.getComponent<Holder>()->enabled());
  EXPECT_EQ(dumpObject(copy, engine.registry())["components"][0]["fields"]["enabled"], false);
}

// References are dumped as paths of names from the root and not as the ids of the file:
// "@label/Text" comes back as "@Canvas/Label/Text". A text comparison with the source scene would
// therefore fail.
TEST_F(SceneFileTest, DumpWritesTheSameFieldsBack) {
  load(kScene);
  nlohmann::json dump = dumpObject(*engine.find("Canvas"), engine.registry());
  EXPECT_EQ(dump["children"][0]["components"][0]["fields"]["text"], "0");
  Holder* boss = engine.findFirstObjectOfType<Holder>(true);
  // Needs a name of its own because `fields` refers into it. Taking the reference from the
  // temporary that dumpObject returns would leave it dangling.
  nlohmann::json bossDump = dumpObject(boss->gameObject(), engine.registry());
  const nlohmann::json& fields = bossDump["components"][0]["fields"];
  EXPECT_EQ(fields["count"], 3);
  EXPECT_EQ(fields["caption"], "@Canvas/Label/Text");
  EXPECT_EQ(fields["list"], nlohmann::json::array({1, 2}));
  EXPECT_EQ(bossDump["active"], false);
}

}  // namespace
}  // namespace iw::test
