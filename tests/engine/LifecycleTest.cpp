/*
 * Runs small scenes frame by frame and checks which callbacks their behaviours receive, in which
 * order, and how activity, time, lookup and sibling order react. Recorder components journal
 * entries such as "a.start", and take() returns what has gathered since the previous take(), so
 * each expectation covers one stretch of actions. Calls made between two frames show what takes
 * effect at once; frames() shows what waits for the loop. Several tests raise the fixed step to 1
 * s so that short frames never reach a physics step.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(EngineTest, CreationRunsAwakeAndEnableAtOnceAndStartBeforeTheFirstUpdate) {
  GameObject& object = engine.createObject("a");
  // The label is set after awake and enable, so they are journaled under the default label.
  Recorder& r = object.addComponent<Recorder>();
  r.label = "a";
  EXPECT_THAT(take(), ElementsAre("r.awake", "r.enable"));
  // Two frames add up to about 0.033 s, enough for one fixed step but not two, and that step runs
  // ahead of the second frame's update.
  frames(2);
  // 1/60 s is less than one fixed step of 0.02 s: the first physics step comes in the second frame.
  EXPECT_THAT(take(), ElementsAre("a.start", "a.update", "a.late", "a.fixed", "a.update", "a.late"));
}

TEST_F(EngineTest, ObjectsCreatedDuringAFrameStartInTheNextFrame) {
  struct Spawner : Behaviour {
    bool spawned = false;
    void update() override {
      if (spawned) return;
      // Without the flag the second frame would make another child and add its awake and enable to
      // the journal.
      spawned = true;
      Recorder& r = engine().createObject("child").addComponent<Recorder>();
      r.label = "child";
    }
  };
  engine.createObject("spawner").addComponent<Spawner>();
  engine.setFixedDeltaTime(1.0f);  // keep fixed updates out of this journal
  frames(1);
  // The child wakes inside addComponent while the frame is still under way, but its start and
  // first update are held back.
  EXPECT_THAT(take(), ElementsAre("r.awake", "r.enable"));
  frames(1);
  EXPECT_THAT(take(), ElementsAre("child.start", "child.update", "child.late"));
}

TEST_F(EngineTest, StartRunsOnceAndOnlyWhileEnabledAndActive) {
  engine.setFixedDeltaTime(1.0f);
  Recorder& r = recorder("a");
  // Disabled before any frame has run, so start is still owed when the component is enabled again.
  r.setEnabled(false);
  take();
  frames(2);
  EXPECT_THAT(take(), IsEmpty());
  r.setEnabled(true);
  frames(1);
  EXPECT_THAT(take(), ElementsAre("a.enable", "a.start", "a.update", "a.late"));
  // Off and on between two frames journals both changes, yet start is not repeated.
  r.setEnabled(false);
  r.setEnabled(true);
  frames(1);
  EXPECT_THAT(take(), ElementsAre("a.disable", "a.enable", "a.update", "a.late"));
}

TEST_F(EngineTest, InactiveObjectsGetAwakeAndEnableWhenFirstActivated) {
  engine.setFixedDeltaTime(1.0f);
  GameObject& parent = engine.createObject("parent");
  parent.setActive(false);
  GameObject& child = engine.createObject("child", &parent.transform());
  Recorder& r = child.addComponent<Recorder>();
  // Awake has not run yet under the inactive parent, so here the label is in place before the
  // first entry.
  r.label = "child";
  frames(1);
  EXPECT_THAT(take(), IsEmpty());
  EXPECT_FALSE(child.activeInHierarchy());
  parent.setActive(true);
  EXPECT_TRUE(child.activeInHierarchy());
  EXPECT_THAT(take(), ElementsAre("child.awake", "child.enable"));
}

TEST_F(EngineTest, DeactivationDisablesDescendantsAndActivationEnablesThem) {
  engine.setFixedDeltaTime(1.0f);
  GameObject& parent = engine.createObject("parent");
  recorder("p", &parent);
  GameObject& child = engine.createObject("child", &parent.transform());
  recorder("c", &child);
  GameObject& hidden = engine.createObject("hidden", &parent.transform());
  // The object's own flag stays off, so switching the parent off and on must leave "h" out of both
  // lists.
  hidden.setActive(false);
  recorder("h", &hidden);
  frames(1);
  take();

  parent.setActive(false);
  EXPECT_THAT(take(), ElementsAre("p.disable", "c.disable"));
  frames(1);
  EXPECT_THAT(take(), IsEmpty());
  parent.setActive(true);
  EXPECT_THAT(take(), ElementsAre("p.enable", "c.enable"));
  EXPECT_FALSE(hidden.activeInHierarchy());
}

TEST_F(EngineTest, ReparentingUnderAnInactiveObjectDeactivates) {
  GameObject& hiddenParent = engine.createObject("hidden");
  hiddenParent.setActive(false);
  GameObject& object = engine.createObject("o");
  recorder("o", &object);
  take();
  // No frame runs in this test: the change of parent itself delivers disable and enable.
  object.transform().setParent(&hiddenParent.transform());
  EXPECT_FALSE(object.activeInHierarchy());
  EXPECT_THAT(take(), ElementsAre("o.disable"));
  object.transform().setParent(nullptr);  // detached to the scene root
  EXPECT_TRUE(object.activeInHierarchy());
  EXPECT_THAT(take(), ElementsAre("o.enable"));
}

TEST_F(EngineTest, FixedStepsFollowScaledTime) {
  struct Counter : Behaviour {
    int fixed = 0;
    void fixedUpdate() override { ++fixed; }
  };
  Counter& c = engine.createObject("c").addComponent<Counter>();
  frames(1, 0.05);  // 2.5 steps of 0.02 s
  EXPECT_EQ(c.fixed, 2);
  // The 0.01 s left over carries into this frame: 0.06 s makes three more steps, five in all.
  frames(1, 0.05);
  EXPECT_EQ(c.fixed, 5);
  engine.setTimeScale(0.0f);
  frames(10, 0.05);
  EXPECT_EQ(c.fixed, 5);
  engine.setTimeScale(0.1f);
  frames(4, 0.05);  // 0.02 s of scaled time
  EXPECT_EQ(c.fixed, 6);
}

TEST_F(EngineTest, ClockClampsLongFramesAndScalesTime) {
  engine.setTimeScale(0.5f);
  frames(1, 2.0);
  // The 2 s frame is cut to 1/3 s, and half speed makes that 1/6 s, while unscaledTime still
  // advances by the full 2 s.
  EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime, 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(engine.time().deltaTime, 1.0f / 6.0f);
  EXPECT_DOUBLE_EQ(engine.time().unscaledTime, 2.0);
  EXPECT_EQ(engine.time().frameCount, 1u);
}

TEST_F(EngineTest, FindFirstObjectOfTypeFollowsHierarchyOrderAndSkipsInactive) {
  GameObject& first = engine.createObject("first");
  first.setActive(false);
  Recorder& hidden = recorder("hidden", &first);
  GameObject& second = engine.createObject("second");
  GameObject& nested = engine.createObject("nested", &second.transform());
  Recorder& visible = recorder("visible", &nested);
  EXPECT_EQ(engine.findFirstObjectOfType<Recorder>(), &visible);
  // Passing true admits inactive objects, and "hidden" then wins because its root comes first.
  EXPECT_EQ(engine.findFirstObjectOfType<Recorder>(true), &hidden);
  EXPECT_EQ(engine.find("second/nested"), &nested);
  EXPECT_EQ(engine.find("nested"), &nested);
  EXPECT_EQ(engine.find("first"), nullptr);
}

// Moving to the front or the back works the same for roots as for children: the drawing and search
// order follows it.
TEST_F(EngineTest, SiblingOrderMovesRootsAndChildrenAlike) {
  GameObject& a = engine.createObject("a");
  GameObject& b = engine.createObject("b");
  GameObject& c = engine.createObject("c");
  auto names = [](const std::vector<Transform*>& list) {
    std::string out;
    for (const Transform* t : list) out += t->gameObject().name();
    return out;
  };
  a.transform().setAsLastSibling();
  EXPECT_EQ(names(engine.rootTransforms()), "bca");
  c.transform().setSiblingIndex(0);
  EXPECT_EQ(names(engine.rootTransforms()), "cba");
  // The children start as x, y, so moving x to the back must swap them.
  GameObject& x = engine.createObject("x", &b.transform());
  engine.createObject("y", &b.transform());
  x.transform().setAsLastSibling();
  EXPECT_EQ(b.transform().child(0).gameObject().name(), "y");
  EXPECT_EQ(b.transform().child(1).gameObject().name(), "x");
}

}  // namespace
}  // namespace iw::test
