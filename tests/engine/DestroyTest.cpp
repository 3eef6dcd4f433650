/*
 * Follows objects and components from the call to destroy until they are gone, and checks that
 * per-class state and seeded random numbers do not carry over between engines. Recorders log the
 * lifecycle calls they receive, take() hands over that log, and handles show whether their target
 * still exists. Destruction takes effect at the end of a frame, so the tests run at least one
 * frame before they expect a handle to be empty.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/core/ClassState.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/SingleInstance.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrame) {
  struct Destroyer : Behaviour {
    Handle<GameObject> victim;
    bool seenAfterDestroy = false;
    void update() override {
      // The handle turns empty once the victim is gone, so later updates do nothing.
      if (!victim) return;
      engine().destroy(*victim);
      seenAfterDestroy = static_cast<bool>(victim);  // still usable for the rest of the frame
    }
  };
  engine.setFixedDeltaTime(1.0f);
  GameObject& victim = engine.createObject("victim");
  recorder("v", &victim);
  GameObject& child = engine.createObject("child", &victim.transform());
  recorder("c", &child);
  auto& destroyer = engine.createObject("destroyer").addComponent<Destroyer>();
  destroyer.victim = &victim;
  Handle<GameObject> childHandle(&child);
  // Drops what was recorded while the objects were created, so the list below begins with start.
  take();
  frames(1);
  EXPECT_TRUE(destroyer.seenAfterDestroy);
  // The victim and its child still get update and late in the frame of the call. Then both are
  // disabled before either is destroyed, parent first.
  EXPECT_THAT(take(), ElementsAre("v.start", "c.start", "v.update", "c.update", "v.late", "c.late", "v.disable",
                                  "c.disable", "v.destroy", "c.destroy"));
  EXPECT_FALSE(destroyer.victim);
  EXPECT_FALSE(childHandle);
  // The child went with its parent, which leaves the destroyer as the one root.
  EXPECT_TRUE(engine.rootTransforms().size() == 1);
}

TEST_F(EngineTest, DelayedDestroyWaitsScaledSeconds) {
  GameObject& object = engine.createObject("o");
  Handle<GameObject> handle(&object);
  engine.destroy(object, 1.0);
  runFor(0.9);
  EXPECT_TRUE(handle);
  // Standing still, the delay does not run down: 0.9 seconds, then 5 that count as 0, then 0.2
  // make 1.1, past the delay of 1.0.
  engine.setTimeScale(0.0f);
  runFor(5.0);
  EXPECT_TRUE(handle);
  engine.setTimeScale(1.0f);
  runFor(0.2);
  EXPECT_FALSE(handle);
}

TEST_F(EngineTest, DestroyingAComponentLeavesItsObject) {
  engine.setFixedDeltaTime(1.0f);
  GameObject& object = engine.createObject("o");
  Recorder& r = recorder("r", &object);
  Handle<Recorder> handle(&r);
  frames(1);
  take();
  engine.destroy(r);
  frames(1);
  // The call came between frames, so the component still takes part in one whole frame before it
  // goes.
  EXPECT_THAT(take(), ElementsAre("r.update", "r.late", "r.disable", "r.destroy"));
  EXPECT_FALSE(handle);
  EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
}

TEST_F(EngineTest, HandlesThatWereNeverSetTestAbsent) {
  Handle<GameObject> none;
  EXPECT_FALSE(none);
  EXPECT_TRUE(none == nullptr);
  Handle<Recorder> fromNull(nullptr);
  EXPECT_FALSE(fromNull);
}

// A behaviour that may exist once. The claim succeeds for the first one to awake, and claims
// counts the successes.
struct Unique : Behaviour {
  static Handle<Unique> instance;
  static int claims;
  void awake() override {
    if (claimSingleInstance(instance, *this)) ++claims;
  }
};
Handle<Unique> Unique::instance;
int Unique::claims = 0;
// Initialising this constant registers the reset before the tests run. Without it the static
// handle and count would keep their values from one engine to the next.
const bool kUniqueReset = registerClassStateReset([] {
  Unique::instance = {};
  Unique::claims = 0;
});

TEST_F(EngineTest, ASecondSingleInstanceDestroysItsOwnObject) {
  GameObject& first = engine.createObject("first");
  first.addComponent<Unique>();
  GameObject& second = engine.createObject("second");
  second.addComponent<Unique>();
  Handle<GameObject> secondHandle(&second);
  // The second object is destroyed at the end of a frame, so one has to pass before its handle is
  // empty.
  frames(1);
  EXPECT_EQ(Unique::instance->gameObject().name(), "first");
  EXPECT_FALSE(secondHandle);
}

// The inner block ends the first engine before the second is built; the count of 1 it left must
// read 0 again.
TEST(ClassState, IsFreshInEveryNewEngine) {
  {
    Engine engine;
    engine.createObject("u").addComponent<Unique>();
    EXPECT_EQ(Unique::claims, 1);
  }
  Engine engine;
  EXPECT_EQ(Unique::claims, 0);
  EXPECT_FALSE(Unique::instance);
}

TEST_F(EngineTest, SeededRandomRepeatsExactlyAcrossEngines) {
  auto draw = [](std::uint64_t seed) {
    // A new engine for every draw, so equal values can come from nothing but the seed.
    Engine e(seededConfig(seed));
    std::vector<int> values;
    values.reserve(8);
    for (int i = 0; i < 8; ++i) values.push_back(e.random().range(0, 1000));
    return values;
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
}

}  // namespace
}  // namespace iw::test
