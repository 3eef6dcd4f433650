/*
 * Checks how the quality adjuster picks a level from device memory and then lowers it while a
 * gameplay scene runs slowly. `make` activates an adjuster with its fields set, and simulated
 * frames of a chosen length act as the frame rate. Results are read from the adjuster's step
 * counter, the application's quality level and the stored preferences, which can differ from one
 * another.
 */
#include <gmock/gmock.h>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PreferenceStore.h"
#include "startup/QualitySettingsAdjusterScript.h"
#include "support/Frames.h"

namespace {

using Adjuster = QualitySettingsAdjusterScript;

TEST(Quality, MemoryTiers) {
  // The edges belong to the outer tiers: 2200 is still tier 1 and 4200 is already tier 3, so tier
  // 2 covers 2201 to 4199.
  const std::pair<int, int> cases[] = {{1000, 1}, {2199, 1}, {2200, 1}, {2201, 2}, {4199, 2}, {4200, 3}, {16000, 3}};
  for (auto [memory, tier] : cases) EXPECT_EQ(Adjuster::MemoryTier(memory), tier) << memory;
}

class QualityTest : public ::testing::Test {
 protected:
  Adjuster& make(Adjuster::SceneType type, float timerForFPS_Low) {
    iw::GameObject& object = engine.createObject("Quality");
    object.setActive(false);
    Adjuster& adjuster = object.addComponent<Adjuster>();
    adjuster.thisSceneType = type;
    adjuster.timerForFPS_Low = timerForFPS_Low;
    adjuster.Lightt = iw::Handle<iw::Light>(&light);
    object.setActive(true);
    return adjuster;
  }
  void run(double seconds, double delta) { iw::test::runFor(engine, seconds, delta); }
  // The default of -1 tells a key that was never stored from a stored 0.
  int stored(const char* key) { return engine.prefs().getInt(key, -1); }

  iw::Engine engine;
  // Declared after `engine`, which its initializer uses.
  iw::Light& light = engine.createObject("Sun").addComponent<iw::Light>();
};

TEST_F(QualityTest, CreationSetsTheMemoryTierAndKeepsTheScreenAwake) {
  // Starts from another value so that the change to never sleeping can be seen.
  engine.application().setScreenSleepTimeout(30);
  make(Adjuster::SceneType::Mainmenu, 3.0f);
  EXPECT_EQ(engine.application().qualityLevel(), 2);  // the default device has 3072 MB
  EXPECT_EQ(stored("QualityLevel"), 2);
  EXPECT_EQ(engine.application().screenSleepTimeout(), iw::Application::kNeverSleep);
  // The level and the sleep timeout are checked straight after activation, the fixed step only
  // after a frame.
  engine.tick(1.0 / 60.0);
  EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime, 0.0334f);
}

TEST_F(QualityTest, ASteadyLowRateStepsDownEveryTimerUntilFourStepsAreDone) {
  Adjuster& adjuster = make(Adjuster::SceneType::Gameplay, 3.0f);
  struct Row {
    int counter, storedCounter, quality;
  };
  // The stored counter trails the live one from the second step on, and the quality drops only
  // from the third: 2, 2, 1, 0.
  const Row rows[] = {{1, 1, 2}, {2, 1, 2}, {3, 2, 1}, {4, 3, 0}};
  for (const Row& row : rows) {
    int frames = 0;  // at 20 frames a second, a step about every 3 s
    // At 0.05 s a frame, 3 s are 60 frames; the cap of 200 makes a missing step fail instead of
    // looping forever.
    while (adjuster.stepCounter() < row.counter && frames < 200) {
      engine.tick(0.05);
      ++frames;
    }
    EXPECT_NEAR(frames, 60, 1) << "step " << row.counter;
    EXPECT_EQ(stored("ScreenResolutionCounter"), row.storedCounter);
    EXPECT_EQ(engine.application().qualityLevel(), row.quality);
  }
  EXPECT_EQ(light.shadows, iw::LightShadows::None);
  EXPECT_EQ(stored("ScreenResolutionWidth"), 0);  // no base resolution is recorded
  int before = engine.housekeeping().garbageCollections;
  // Six seconds are two more full timers, in which a fifth step would show.
  run(6.0, 0.05);
  EXPECT_EQ(adjuster.stepCounter(), 4);
  EXPECT_EQ(engine.housekeeping().garbageCollections, before);  // no step is left to take
}

TEST_F(QualityTest, MenusNeverStepAndPausesNeverCount) {
  Adjuster& menu = make(Adjuster::SceneType::Mainmenu, 0.5f);
  // Six times the 0.5 s timer at only 10 frames a second, which would step a gameplay scene.
  run(3.0, 0.1);
  EXPECT_EQ(menu.stepCounter(), 0);

  iw::Engine paused;
  iw::GameObject& object = paused.createObject("Quality");
  object.setActive(false);
  Adjuster& gameplay = object.addComponent<Adjuster>();
  gameplay.thisSceneType = Adjuster::SceneType::Gameplay;
  gameplay.timerForFPS_Low = 0.5f;
  object.setActive(true);
  paused.tick(1.0 / 60.0);
  paused.setTimeScale(0.0f);
  // 60 s of slow frames pass, but at scale 0 none of it is game time.
  for (int i = 0; i < 600; ++i) paused.tick(0.1);
  EXPECT_EQ(gameplay.stepCounter(), 0);
}

TEST_F(QualityTest, AGameplaySceneContinuesFromTheStoredCounter) {
  // Stored before `make`, since the adjuster takes it over on activation, with no frame run.
  engine.prefs().setInt("ScreenResolutionCounter", 2);
  Adjuster& adjuster = make(Adjuster::SceneType::Gameplay, 1.0f);
  EXPECT_EQ(adjuster.stepCounter(), 2);
  adjuster.QualityChange();
  EXPECT_EQ(adjuster.stepCounter(), 0);
}

}  // namespace
