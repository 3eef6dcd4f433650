/*
 * Checks how the engine takes copies of a template out of play and brings them back, both directly
 * and through a pool. A copy has to be marked with keepForReuse, then retired, and a frame has to
 * end before it can be reused. Reuse either restores the template's state and puts the copy back
 * among live objects, or refuses and leaves it alone. The tests watch this through lookups,
 * component fields, hook order and the messages of an active listener.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "SceneFiles.h"
#include "engine/core/CopyPool.h"
#include "engine/scene/ComponentRegistry.h"

namespace iw::test {
namespace {

// Copies a pool retires and reuses: while retired they are out of play as a destroyed copy would
// be, and a reused one is what a new copy of the template would be.
class RetireTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Registration comes before the load because the scene names Holder as a component type. The
    // listener is added after it, so `heard` holds nothing from the load itself.
    registerTestComponents();
    engine.loadSceneFile(writeFile(dir, "scene.json", kScene), {0, "Test"});
    engine.addActiveListener(
        [this](GameObject& object, bool active) { heard.push_back(object.name() + (active ? " shown" : " hidden")); });
  }
  const GameObject& original() const { return *engine.findTemplate("Spark"); }
  // A copy made, then changed as play changes things, then retired at the end of a frame.
  GameObject& kept(GameObject& copy) {
    // Without this mark, retire destroys the copy at the end of the frame instead of keeping it.
    engine.keepForReuse(copy);
    return copy;
  }
  GameObject& retiredCopy() {
    GameObject& copy = kept(engine.instantiate(original(), Vector3(1, 0, 0), Quaternion(1, 0, 0, 0)));
    Holder& holder = *copy.getComponent<Holder>();
    holder.count = 99;
    holder.label = "worn";
    holder.list.push_back(5);
    // With the target emptied, reuse cannot pass by leaving old references in place; it has to
    // point the field at this copy's child again.
    holder.target = {};
    copy.transform().child(0).setLocalPosition({4, 4, 4});
    copy.setTag("Changed");
    engine.retire(copy);
    // Retiring takes effect at the end of a frame, so one must run before the copy counts as
    // retired. The reference stays valid because the copy was kept.
    frames(1);
    return copy;
  }

  static constexpr const char* kScene = R"({
    "objects": [{"name": "Ground"}],
    "templates": [
      {"name": "Spark", "components": [{"type": "Holder", "fields": {"count": 7, "label": "new", "list": [1], "target": "@tip"}}],
       "children": [{"id": "tip", "name": "Tip", "position": [0, 0, 1], "components": [{"type": "Holder"}]}]}
    ]
  })";
  TempDir dir;
  std::vector<std::string> heard;
};

TEST_F(RetireTest, ARetiredCopyIsHiddenUnheardAndUnfoundUntilTheEndOfItsFrame) {
  GameObject& copy = kept(engine.instantiate(original()));
  Handle<GameObject> handle(&copy);
  engine.retire(copy, 0.5);
  // At 0.45 s the 0.5 s delay has not run out and the copy is still in play; the next 0.1 s
  // carries it past.
  runFor(0.45);
  EXPECT_TRUE(copy.activeInHierarchy());
  EXPECT_EQ(engine.find("Spark"), &copy);
  runFor(0.1);
  ASSERT_TRUE(handle);  // kept, not destroyed
  EXPECT_TRUE(Engine::retired(copy));
  EXPECT_FALSE(copy.activeInHierarchy());
  EXPECT_EQ(engine.find("Spark"), nullptr);
  EXPECT_EQ(engine.find("Spark/Tip"), nullptr);
  EXPECT_TRUE(heard.empty());  // as a destroyed copy, nothing is said to have been hidden
}

TEST_F(RetireTest, AReusedCopyIsWhatANewCopyWouldBe) {
  GameObject& copy = retiredCopy();
  // This root joins after the copy was first made, which lets the order of the roots below show
  // whether reuse moves the copy to the end or returns it to its old place.
  GameObject& other = engine.createObject("Later");  // made while the copy was retired
  ASSERT_TRUE(engine.reuse(copy, original(), Vector3(0, 2, 0), Quaternion(1, 0, 0, 0)));
  GameObject& fresh = engine.instantiate(original(), Vector3(0, 2, 0), Quaternion(1, 0, 0, 0));

  for (GameObject* made : {&copy, &fresh}) {
    const Holder& holder = *made->getComponent<Holder>();
    EXPECT_EQ(holder.count, 7);
    EXPECT_EQ(holder.label, "new");
    EXPECT_EQ(holder.list, std::vector<int>{1});
    EXPECT_EQ(holder.target.get(), &made->transform().child(0).gameObject());  // its own tip
    EXPECT_EQ(made->tag(), "Untagged");
    EXPECT_EQ(made->transform().child(0).position(), Vector3(0, 2, 1));
    EXPECT_TRUE(made->activeInHierarchy());
  }
  EXPECT_EQ(copy.getComponent<Holder>()->awakes, 2);  // awake ran again
  EXPECT_FALSE(Engine::retired(copy));
  EXPECT_EQ(engine.find("Spark"), &copy);
  // Back at the end of the scene roots, as a copy made now stands.
  const auto& roots = engine.rootTransforms();
  // The four are Ground, Later, the reused copy and the fresh one.
  ASSERT_EQ(roots.size(), 4u);
  EXPECT_EQ(roots[1], &other.transform());
  EXPECT_EQ(roots[2], &copy.transform());
  EXPECT_TRUE(heard.empty());
}

TEST_F(RetireTest, AReusedCopyRunsItsHooksAnewAfterTheBehavioursAlreadyThere) {
  ComponentRegistry::global().add<Recorder>("Recorder");
  GameObject& ticker = engine.createTemplate("Ticker");
  ticker.addComponent<Recorder>().label = "ticker";
  GameObject& copy = kept(engine.instantiate(ticker));
  frames(1);
  engine.retire(copy);
  frames(1);
  recorder("later");
  frames(1);
  // Empties the journal, so the list below starts with the hooks that reuse itself sets off.
  take();
  ASSERT_TRUE(engine.reuse(copy, ticker, Vector3(0), Quaternion(1, 0, 0, 0)));
  frames(1);
  // The ticker was first made before "later", yet it now runs behind it in the fixed, update and
  // late passes: reuse queues its behaviours as newly added ones.
  EXPECT_THAT(take(),
              ::testing::ElementsAre("ticker.awake", "ticker.enable", "ticker.start", "later.fixed", "ticker.fixed",
                                     "later.update", "ticker.update", "later.late", "ticker.late"));
}

TEST_F(RetireTest, ACopyChangedPastItsTemplatesShapeIsLeftAsItIs) {
  struct Case {
    const char* what;
    void (*change)(GameObject&);
  };
  const Case cases[] = {
      {"a component added", [](GameObject& copy) { copy.addComponent<Holder>(); }},
      {"a child added", [](GameObject& copy) { copy.engine().createObject("Extra", &copy.transform()); }},
      {"a child renamed", [](GameObject& copy) { copy.transform().child(0).gameObject().setName("Other"); }},
      {"a child hidden", [](GameObject& copy) { copy.transform().child(0).gameObject().setActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& copy = retiredCopy();
    c.change(copy);
    // Resetting works only while the copy still matches the template's components, children, names
    // and active flags. The refusal has to come before any field is written, which the count of 99
    // below shows.
    EXPECT_FALSE(engine.reuse(copy, original(), Vector3(0), Quaternion(1, 0, 0, 0)));
    EXPECT_TRUE(Engine::retired(copy));
    EXPECT_EQ(copy.getComponent<Holder>()->count, 99);  // nothing reset
    EXPECT_EQ(engine.find("Spark"), nullptr);
  }
  GameObject& live = kept(engine.instantiate(original()));
  EXPECT_FALSE(engine.reuse(live, original(), Vector3(0), Quaternion(1, 0, 0, 0)));  // not retired
}

TEST_F(RetireTest, ACopyNoPoolKeepsIsDestroyedInstead) {
  Handle<GameObject> copy(&engine.instantiate(original()));
  engine.retire(*copy);
  frames(1);
  EXPECT_FALSE(copy);
}

TEST_F(RetireTest, APoolTakesARetiredCopyBeforeItMakesAnother) {
  CopyPool pool;
  GameObject& parent = engine.createObject("Feed");
  GameObject& first = pool.take(original(), &parent.transform());
  GameObject& second = pool.take(original(), &parent.transform());
  EXPECT_NE(&first, &second);
  engine.retire(first);
  frames(1);
  GameObject& third = pool.take(original(), &parent.transform());
  EXPECT_EQ(&third, &first);
  // `second` was made after `first`, so `first` would sit at index 0 if reuse kept its old place
  // among the siblings.
  EXPECT_EQ(&parent.transform().child(1), &third.transform());  // last among its siblings, as a new copy
  EXPECT_EQ(third.transform().child(0).position(), Vector3(0, 0, 1));
  engine.destroy(second);
  frames(1);
  // Destroying a copy the pool handed out removes it from the pool's count, leaving the reused
  // one.
  EXPECT_EQ(pool.size(), 1u);
}

TEST_F(RetireTest, RetiringStopsTheCopysRoutinesAndScheduledCalls) {
  GameObject& copy = kept(engine.instantiate(original()));
  Holder& holder = *copy.getComponent<Holder>();
  int calls = 0;
  // The call is due at 0.5 s but the copy retires before that. The first wait shows it does not
  // fire while retired, the second that reuse does not revive it.
  holder.schedule(0.5, [&calls] { ++calls; });
  engine.retire(copy);
  frames(1);
  runFor(1.0);
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(engine.reuse(copy, original(), Vector3(0), Quaternion(1, 0, 0, 0)));
  runFor(1.0);
  EXPECT_EQ(calls, 0);  // a reused copy does not inherit the calls of its earlier life
}

}  // namespace
}  // namespace iw::test
