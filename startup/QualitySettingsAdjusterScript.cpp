/*
 * Sets a starting quality from device memory in awake, then lets update average the frame rate and
 * add up slow time in gameplay scenes. When enough slow time has gathered, update calls
 * AdjustResolution, which applies the kSteps row picked by counter and moves counter on. The
 * reduced size and the step go to the profile, where a later gameplay scene's awake reads the step
 * back.
 */
#include "startup/QualitySettingsAdjusterScript.h"

#include <cmath>

#include "analytics/OrbelAnalyticsManager.h"
#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PreferenceStore.h"
#include "profile/GameConfiguration.h"

thread_local iw::Handle<QualitySettingsAdjusterScript> QualitySettingsAdjusterScript::instance;

namespace {
const bool kReset = iw::registerClassStateReset([] { QualitySettingsAdjusterScript::instance = {}; });

struct Step {
  float factor;
  int storedCounter;
  int qualityLevel;
  const char* event;  // null: no analytics event
};
// One row per value of the step counter, 0 to 3.
constexpr Step kSteps[] = {
    {0.9f, 1, 2, nullptr},
    {0.8f, 1, 2, nullptr},
    {0.7f, 2, 1, "LowQuality_SetBy_FPS"},
    {0.6f, 3, 0, "VeryLowQuality_SetBy_FPS"},
};
}  // namespace

int QualitySettingsAdjusterScript::MemoryTier(int memoryMb) {
  if (memoryMb <= 2200) return 1;
  if (memoryMb < 4200) return 2;
  return 3;
}

void QualitySettingsAdjusterScript::awake() {
  instance = iw::Handle<QualitySettingsAdjusterScript>(this);
  iw::Application& application = engine().application();
  application.setScreenSleepTimeout(iw::Application::kNeverSleep);
  int tier = MemoryTier(application.deviceMemoryMb());
  application.setQualityLevel(tier);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::QualityLevelKey, tier);
  iw::PreferenceStore& prefs = engine().prefs();
  // Without stored originals both sizes stay 0, and the sizes recorded by the steps are then 0
  // too.
  if (prefs.hasKey(GameConfiguration::GotOriginalsKey)) {
    screenWidth =
        static_cast<float>(GameConfiguration::GetIntegerKeyValue(GameConfiguration::OriginalResolutionWidthKey, 0));
    screenHeight =
        static_cast<float>(GameConfiguration::GetIntegerKeyValue(GameConfiguration::OriginalResolutionHeightKey, 0));
  }
  if (thisSceneType == SceneType::Gameplay) {
    counter = prefs.hasKey(GameConfiguration::ScreenResolutionCounterKey)
                  ? GameConfiguration::GetIntegerKeyValue(GameConfiguration::ScreenResolutionCounterKey, 0)
                  : 0;
  }
}

void QualitySettingsAdjusterScript::start() { engine().setFixedDeltaTime(0.0334f); }

// At half speed a real frame of 1/60 s has a deltaTime of 1/120 s, and 0.5 / (1/120) still gives
// 60. timeleft starts at 0, so the first frame already yields an average unless ResetTimeLeft ran
// before it.
void QualitySettingsAdjusterScript::update() {
  const iw::FrameTime& time = engine().time();
  timeleft -= time.deltaTime;
  // The real rate of this frame; a paused frame (no scaled time) makes the interval's average
  // undefined, and an undefined average never counts as low.
  accum += time.timeScale / time.deltaTime;
  ++frames;
  if (timeleft <= 0.0f) {
    currentFrameRate = accum / static_cast<float>(frames);
    timeleft = 1.0f / updateRate;
    accum = 0.0f;
    frames = 0;
  }
  if (thisSceneType == SceneType::Gameplay && currentFrameRate < low_FPS) {
    // Slow time adds up across separate slow spells, since a good average does not clear timer.
    timer += time.deltaTime;
    if (timer >= timerForFPS_Low) {
      timer = 0.0f;
      if (counter <= 3) AdjustResolution();
    }
  }
}

void QualitySettingsAdjusterScript::AdjustResolution() {
  engine().releaseMemory();
  // The method can also be called by name through reflect, and after the last row counter is 4,
  // past the table.
  if (counter < 0 || counter > 3) return;
  const Step& step = kSteps[counter];
  // The factor applies to the original size, not to the last step's result: a width of 1334 gives
  // 1200, 1067, 933 and 800.
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::ScreenResolutionWidthKey,
                                        static_cast<int>(std::floor(screenWidth * step.factor)));
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::ScreenResolutionHeightKey,
                                        static_cast<int>(std::floor(screenHeight * step.factor)));
  // Rows 0 and 1 both store 1, so a later gameplay scene resumes at row 1 after either of them.
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::ScreenResolutionCounterKey, step.storedCounter);
  if (Lightt) Lightt->shadows = iw::LightShadows::None;
  engine().application().setQualityLevel(step.qualityLevel);
  if (step.event) {
    if (auto analytics = OrbelAnalyticsManager::Instance()) analytics->LogEvent(step.event);
  }
  ++counter;
}

// Puts the steps back to row 0 and, where originals are recorded, drops the stored counter so that
// the next gameplay scene begins there as well.
void QualitySettingsAdjusterScript::QualityChange() {
  iw::PreferenceStore& prefs = engine().prefs();
  if (prefs.hasKey(GameConfiguration::GotOriginalsKey)) {
    prefs.deleteKey(GameConfiguration::ScreenResolutionWidthKey);
    prefs.deleteKey(GameConfiguration::ScreenResolutionCounterKey);
  }
  counter = 0;
  timer = 0.0f;
}

void QualitySettingsAdjusterScript::SetLowTextureQuality() {
  if (thisSceneType == SceneType::Gameplay) engine().releaseMemory();
}

void QualitySettingsAdjusterScript::ResetTimeLeft() { timeleft = 1.0f / updateRate; }
