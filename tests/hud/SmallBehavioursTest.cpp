/*
 * Tests the small HUD components one at a time, each in a bare engine of its own without scenes or
 * a sound manager. A test sets up one or a few objects, lets frames pass and then reads active
 * flags, labels or angles. The time scale is changed in several of them, because the components
 * differ in how they treat it.
 */
#include <gmock/gmock.h>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"
#include "hud/ComponentEnable.h"
#include "hud/DestroyFadeImage.h"
#include "hud/ItemRotationScript.h"
#include "hud/ScriptToClose.h"
#include "hud/SelfHidingPanel.h"
#include "hud/TutorialManager.h"
#include "hud/fps3.h"
#include "hud/showFPS1.h"
#include "support/Frames.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class SmallBehavioursTest : public ::testing::Test {
 protected:
  void runFor(double seconds) { iw::test::runFor(engine, seconds); }
  // Adds T to a new object, setting fields first as a scene file would (before awake and enable).
  template <class T>
  T& make(const std::string& name, const std::function<void(T&)>& configure = {}) {
    // The object is inactive while the component is added and configured, and the last step
    // enables it, so code that runs on enabling sees the configured fields.
    iw::GameObject& object = engine.createObject(name);
    object.setActive(false);
    T& component = object.addComponent<T>();
    if (configure) configure(component);
    object.setActive(true);
    return component;
  }
  iw::Engine engine;
};

TEST_F(SmallBehavioursTest, ScriptToCloseHidesItselfAbout249SecondsAfterEachEnablingUnlessToldOtherwise) {
  engine.setTimeScale(0.0f);
  auto& fixed = make<scriptToClose>("fixed", [](scriptToClose& s) { s.timeMax = 10.0f; });
  auto& scene = make<scriptToClose>("scene", [](scriptToClose& s) {
    s.timeMax = 1.0f;
    s.USeEnable = true;
  });
  EXPECT_EQ(engine.time().timeScale, 1.0f);  // showing it restarts the game clock
  runFor(1.1);
  EXPECT_FALSE(scene.gameObject().activeSelf());
  EXPECT_TRUE(fixed.gameObject().activeSelf());
  // Now 2.45 s in all, just short of 2.49; the next 0.1 s makes 2.55 and passes it.
  runFor(1.35);
  EXPECT_TRUE(fixed.gameObject().activeSelf());
  runFor(0.1);
  EXPECT_FALSE(fixed.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(fixed.timeMax, 2.49f);
  fixed.gameObject().setActive(true);  // counts again from 0
  // Only 2.4 s after the second enabling, so the object is still shown; had the old count gone on,
  // it would be hidden by now.
  runFor(2.4);
  EXPECT_TRUE(fixed.gameObject().activeSelf());
}

TEST_F(SmallBehavioursTest, ScriptToCloseSwapsItsParentForTheSecondChild) {
  iw::GameObject& dialog = engine.createObject("dialog");
  iw::GameObject& first = engine.createObject("first", &dialog.transform());
  iw::GameObject& second = engine.createObject("second", &dialog.transform());
  second.setActive(false);
  first.addComponent<ScriptToClose>().time = 1.0f;
  runFor(0.9);
  EXPECT_TRUE(dialog.activeSelf());
  runFor(0.2);
  EXPECT_FALSE(dialog.activeSelf());
  // activeSelf is the object's own flag, so it can be true here although the parent is inactive.
  EXPECT_TRUE(second.activeSelf());
  EXPECT_FALSE(first.activeSelf());
}

TEST_F(SmallBehavioursTest, DestroyFadeImageHidesOnceWhenTransparent) {
  iw::GameObject& object = engine.createObject("fade");
  object.addComponent<iw::Image>().color.a = 0.0f;
  object.addComponent<DestroyFadeImage>();
  engine.tick(kFrame);
  EXPECT_FALSE(object.activeSelf());
  object.setActive(true);
  // The test leaves the alpha at 0, so staying shown for half a second means that the hiding is
  // not repeated.
  runFor(0.5);
  EXPECT_TRUE(object.activeSelf());
}

TEST_F(SmallBehavioursTest, ComponentEnableSwitchesTheAnimatorEvenWithoutAnAudioPlayer) {
  iw::GameObject& object = engine.createObject("o");
  auto& animator = object.addComponent<iw::Animator>();
  // No tick follows, so the animator has to be switched off while the component is being added.
  object.addComponent<ComponentEnable>();  // no sound manager: sound counts as off
  EXPECT_FALSE(animator.enabled());
}

TEST_F(SmallBehavioursTest, FrameRateLabelsShowPauseAtAnyOtherSpeedAndSettle) {
  auto& label = make<fps3>("fps");
  runFor(0.7);
  EXPECT_EQ(label.label, "FPS :60");
  EXPECT_EQ(engine.gui().depth, 2);
  ASSERT_EQ(engine.gui().drawn().size(), 1u);
  EXPECT_EQ(engine.gui().drawn()[0].rect, (iw::Rect{5, 40, 100, 25}));
  engine.setTimeScale(0.5f);
  runFor(1.5);
  EXPECT_EQ(label.label, "Pause");

  engine.setTimeScale(1.0f);
  iw::GameObject& object = engine.createObject("text");
  auto& text = object.addComponent<iw::Text>();
  auto& fps = object.addComponent<showFPS1>();
  fps.fpsText = iw::Handle<iw::Text>(&text);
  engine.tick(kFrame);          // start and the first update
  // One update moves the average a tenth of the way from 0 to 1/60 s, which is 1/600 s and reads
  // as 600 frames a second.
  EXPECT_EQ(text.text, "600");  // the average starts at 0
  runFor(1.5);
  // Rounded up from just above 60 while the average still creeps towards the frame time.
  EXPECT_THAT(text.text, ::testing::AnyOf("60", "61"));
}

TEST_F(SmallBehavioursTest, ItemRotationTurnsTheSameAngleEachPhysicsStepAtAnyTimeScale) {
  auto& item = make<ItemRotationScript>("item");
  engine.tick(0.02);
  float after = item.transform().eulerAngles().y;
  EXPECT_NEAR(after, 1.0f, 1e-3f);
  // At half speed a tick of 0.04 s holds 0.02 s of game time, so one step runs. It adds a full
  // degree, from 1 to 2, and not half of one.
  engine.setTimeScale(0.5f);
  engine.tick(0.04);  // one step of scaled time
  EXPECT_NEAR(item.transform().eulerAngles().y, 2.0f, 1e-3f);
}

TEST_F(SmallBehavioursTest, TutorialStepHidesAndShowsPairs) {
  auto& tutorial = make<TutorialManager>("tutorial");
  iw::GameObject& a = engine.createObject("a");
  iw::GameObject& b = engine.createObject("b");
  iw::GameObject& c = engine.createObject("c");
  b.setActive(false);
  // The lists differ in length on purpose: c has no partner in objectToActive and must still be
  // hidden.
  tutorial.objectToHide = {iw::Handle<iw::GameObject>(&a), iw::Handle<iw::GameObject>(&c)};
  tutorial.objectToActive = {iw::Handle<iw::GameObject>(&b)};
  tutorial.ObjectHideAndShow();
  EXPECT_FALSE(a.activeSelf());
  EXPECT_TRUE(b.activeSelf());
  EXPECT_FALSE(c.activeSelf());
}

}  // namespace
