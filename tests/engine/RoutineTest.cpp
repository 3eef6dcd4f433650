/*
 * Checks routines, the coroutines a behaviour starts and the engine resumes as frames pass, and
 * the timed calls a behaviour can schedule. A test starts one, drives the engine with ticks of
 * chosen length, then compares the strings or counters it left behind. Nothing resumes between
 * ticks, so the number and length of the frames decide what may have happened at each check.
 * Covered are when waits end, in which order, and what stops them: a handle, the owner,
 * deactivation or destruction.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;

// A behaviour whose routines journal their progress; each test starts the routine it needs.
struct Runner : Behaviour {
  std::vector<std::string> steps;
  Routine waitScaled(double t) {
    steps.push_back("begin");
    co_await seconds(t);
    steps.push_back("scaled");
  }
  Routine waitReal(double t) {
    co_await realSeconds(t);
    steps.push_back("real");
  }
  // Has no end of its own, so it runs until something stops it; this suits the tests about
  // stopping.
  Routine loop(double t) {
    while (true) {
      co_await seconds(t);
      steps.push_back("tick");
    }
  }
  Routine child() {
    steps.push_back("child-begin");
    co_await nextFrame();
    steps.push_back("child-end");
  }
  Routine parent() {
    co_await child();
    steps.push_back("parent-after");
  }
};

class RoutineTest : public EngineTest {
 protected:
  Runner& runner = engine.createObject("runner").addComponent<Runner>();
  // Ticks until `done` holds and returns the real time that took, whatever the time scale. `done`
  // is asked before the first tick, so a condition already met gives 0. A wait that never ends
  // gives about `limit`, which then fails the caller's comparison rather than hanging the test.
  double elapsedUntil(const std::function<bool()>& done, double limit = 10.0) {
    double startTime = engine.time().unscaledTime;
    while (!done() && engine.time().unscaledTime - startTime < limit) engine.tick(kFrame);
    return engine.time().unscaledTime - startTime;
  }
};

TEST_F(RoutineTest, StartingRunsAtOnceUpToTheFirstWait) {
  RoutineHandle handle = runner.startRoutine(runner.waitScaled(0.5));
  EXPECT_THAT(runner.steps, ElementsAre("begin"));
  EXPECT_TRUE(handle.running());
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScale) {
  struct Case {
    float scale;
    double expected;  // real seconds until a 0.5 s scaled wait resumes
  };
  // The real wait is 0.5 divided by the scale: 0.1 gives 5 s and 2 gives 0.25 s. A wait can end
  // only on a tick, hence the tolerance of one frame.
  for (Case c : {Case{1.0f, 0.5}, Case{0.1f, 5.0}, Case{2.0f, 0.25}}) {
    runner.steps.clear();
    engine.setTimeScale(c.scale);
    runner.startRoutine(runner.waitScaled(0.5));
    // Two entries means "begin" and "scaled", so the wait has ended.
    double took = elapsedUntil([&] { return runner.steps.size() == 2; });
    EXPECT_NEAR(took, c.expected, kFrame + 1e-9) << "time scale " << c.scale;
  }
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroButRealWaitsDoNot) {
  engine.setTimeScale(0.0f);
  runner.startRoutine(runner.waitScaled(0.1));
  runner.startRoutine(runner.waitReal(0.5));
  runFor(3.0);
  EXPECT_THAT(runner.steps, ElementsAre("begin", "real"));
  engine.setTimeScale(1.0f);
  runFor(0.2);
  EXPECT_THAT(runner.steps, ElementsAre("begin", "real", "scaled"));
}

TEST_F(RoutineTest, AWaitDoesNotResumeEarlyOnExactFrameBoundaries) {
  // 0.05 s frames must not fire a 0.1 s wait after one frame, and must fire it after two.
  runner.startRoutine(runner.waitScaled(0.1));
  frames(1, 0.05);
  EXPECT_THAT(runner.steps, ElementsAre("begin"));
  frames(1, 0.05);
  EXPECT_THAT(runner.steps, ElementsAre("begin", "scaled"));
  // Thirty frames of 1/60 s add up to a rounding error under 0.5 s; the wait still ends on the 30th.
  runner.steps.clear();
  runner.startRoutine(runner.waitScaled(0.5));
  frames(29);
  EXPECT_EQ(runner.steps.size(), 1u);
  frames(1);
  EXPECT_EQ(runner.steps.size(), 2u);
}

TEST_F(RoutineTest, LongWaitsOutlastTurnsOfTheTimerWheelAndDueWaitsResumeInWakeOrder) {
  struct Order : Behaviour {
    std::vector<std::string> steps;
    Routine wait(double t, std::string name) {
      co_await seconds(t);
      steps.push_back(name);
    }
  };
  auto& o = engine.createObject("o").addComponent<Order>();
  o.startRoutine(o.wait(70.0, "seventy"));
  o.startRoutine(o.wait(10.0, "ten"));
  // The checks fall at 9.9, 10.1, 69.7 and 70.0 s in total, just before and just after each wait
  // is due.
  runFor(9.9);
  EXPECT_TRUE(o.steps.empty());
  runFor(0.2);
  EXPECT_THAT(o.steps, ElementsAre("ten"));
  runFor(59.6);
  EXPECT_THAT(o.steps, ElementsAre("ten"));
  runFor(0.3);
  EXPECT_THAT(o.steps, ElementsAre("ten", "seventy"));

  // Started later but due earlier within the same frame: wake order, not start order.
  o.steps.clear();
  // All three fall due inside one 0.05 s frame. The two 0.004 s waits tie, and a tie keeps the
  // order of starting.
  o.startRoutine(o.wait(0.012, "later"));
  o.startRoutine(o.wait(0.004, "sooner"));
  o.startRoutine(o.wait(0.004, "sooner-second"));
  frames(1, 0.05);
  EXPECT_THAT(o.steps, ElementsAre("sooner", "sooner-second", "later"));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsRoutinesButDisablingTheBehaviourDoesNot) {
  RoutineHandle loop = runner.startRoutine(runner.loop(0.1));
  runner.setEnabled(false);
  // In 0.25 s the 0.1 s loop ticks twice, at 0.1 and 0.2, although the behaviour is disabled.
  runFor(0.25);
  EXPECT_EQ(runner.steps.size(), 2u);
  EXPECT_TRUE(loop.running());
  runner.gameObject().setActive(false);
  EXPECT_FALSE(loop.running());
  runner.gameObject().setActive(true);
  // Activating the object again does not bring the stopped loop back, so the count stays at 2.
  runFor(0.5);
  EXPECT_EQ(runner.steps.size(), 2u);
}

TEST_F(RoutineTest, StopByHandleAndStopAllFromAnotherObject) {
  RoutineHandle a = runner.startRoutine(runner.loop(0.1));
  RoutineHandle b = runner.startRoutine(runner.loop(0.1));
  runner.stopRoutine(a);
  EXPECT_FALSE(a.running());
  EXPECT_TRUE(b.running());
  runFor(0.15);
  // Only the second loop ticks in 0.15 s; had the first survived, there would be two entries.
  EXPECT_EQ(runner.steps.size(), 1u);

  struct Stopper : Behaviour {
    Runner* target = nullptr;
    void update() override { target->stopAllRoutines(); }
  };
  engine.createObject("stopper").addComponent<Stopper>().target = &runner;
  frames(2);
  EXPECT_FALSE(b.running());
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndItsOwnerCanBeDestroyedFromInsideIt) {
  struct SelfStopper : Behaviour {
    int after = 0;
    Routine run() {
      co_await nextFrame();
      stopAllRoutines();
      ++after;  // runs on to the next wait, then the routine is gone
      co_await nextFrame();
      ++after;
    }
    Routine destroyOwner() {
      co_await nextFrame();
      // The routine asks for the end of the object that owns it while its own body is still
      // running, and must not be resumed from the wait that follows.
      engine().destroy(gameObject());
      co_await nextFrame();
      ++after;
    }
  };
  auto& s = engine.createObject("s").addComponent<SelfStopper>();
  RoutineHandle h = s.startRoutine(s.run());
  frames(3);
  EXPECT_EQ(s.after, 1);
  EXPECT_FALSE(h.running());

  auto& d = engine.createObject("d").addComponent<SelfStopper>();
  // The component is gone after the frames below, so the test asks a Handle, which turns false on
  // destruction, and leaves the reference `d` alone.
  Handle<SelfStopper> dh(&d);
  d.startRoutine(d.destroyOwner());
  frames(3);
  EXPECT_FALSE(dh);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItFinishes) {
  runner.startRoutine(runner.parent());
  // Awaiting a routine starts it at once, so the child's first step appears before any frame. When
  // the child ends, the parent goes on in that same frame.
  EXPECT_THAT(runner.steps, ElementsAre("child-begin"));
  frames(1);
  EXPECT_THAT(runner.steps, ElementsAre("child-begin", "child-end", "parent-after"));
}

TEST_F(RoutineTest, UntilEndOfFrameAndFixedStepWaits) {
  struct Waits : Behaviour {
    bool flag = false;
    std::vector<std::string> steps;
    void lateUpdate() override { steps.push_back("late"); }
    Routine untilFlag() {
      co_await until([this] { return flag; });
      steps.push_back("until");
    }
    Routine atEnd() {
      co_await endOfFrame();
      steps.push_back("end");
    }
    Routine afterPhysics() {
      co_await fixedStep();
      steps.push_back("fixed");
    }
  };
  auto& w = engine.createObject("w").addComponent<Waits>();
  frames(1);  // start, so lateUpdate journals
  w.steps.clear();
  w.startRoutine(w.untilFlag());
  w.startRoutine(w.atEnd());
  frames(1);
  // The flag is still false, so only the end-of-frame wait resumes, behind lateUpdate.
  EXPECT_THAT(w.steps, ElementsAre("late", "end"));
  w.flag = true;
  w.steps.clear();
  frames(1);
  // The condition is asked again each frame, before lateUpdate. The end-of-frame routine has
  // finished and adds nothing more.
  EXPECT_THAT(w.steps, ElementsAre("until", "late"));

  w.steps.clear();
  w.startRoutine(w.afterPhysics());
  frames(1, 0.02);  // exactly one physics step, before the frame's updates
  EXPECT_THAT(w.steps, ElementsAre("fixed", "late"));
}

TEST_F(RoutineTest, ScheduledCallsRunOnScaledTimeRepeatAndAreDroppedWithTheirOwner) {
  int once = 0, repeated = 0;
  runner.schedule(0.5, [&] { ++once; });
  // The first call comes after 0.2 s and then one each 0.2 s: 0.2, 0.4, 0.6, 0.8 and 1.0 make
  // five.
  std::uint64_t id = runner.schedule(
      0.2, [&] { ++repeated; }, 0.2);
  runFor(1.0);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 5);
  runner.cancelScheduled(id);
  runFor(1.0);
  EXPECT_EQ(repeated, 5);

  runner.schedule(0.1, [&] { ++once; });
  // The owner goes before the 0.1 s are up, so the pending call is dropped and `once` stays at 1.
  engine.destroy(runner.gameObject());
  runFor(0.5);
  EXPECT_EQ(once, 1);
}

TEST_F(RoutineTest, AnOldIdCancelsNothingOnceItsCallIsGoneAndARepeatingCallCanCancelItself) {
  int first = 0, second = 0, repeated = 0;
  std::uint64_t done = runner.schedule(0.1, [&] { ++first; });
  runFor(0.2);
  // The next call may take the finished call's place; the finished call's id must not reach it.
  std::uint64_t next = runner.schedule(0.1, [&] { ++second; });
  EXPECT_NE(next, done);
  runner.cancelScheduled(done);
  // The callback needs its own id, which exists only once schedule returns. It captures the
  // variable by reference and reads it when it runs, by which time the assignment below has been
  // made.
  std::uint64_t self = 0;
  self = runner.schedule(
      0.1,
      [&] {
        if (++repeated == 3) runner.cancelScheduled(self);
      },
      0.1);
  // One second leaves room for about ten repeats, so a count of three shows that cancelling from
  // inside the call took hold.
  runFor(1.0);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(repeated, 3);
}

}  // namespace
}  // namespace iw::test
