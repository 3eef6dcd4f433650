#pragma once
// Picks the graphics quality from the device's memory when a scene opens and, in gameplay scenes,
// steps it down (shadows off, lower quality, smaller recorded resolution) while the measured frame
// rate stays below 30.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Text.h"
#include "engine/world/Light.h"

class QualitySettingsAdjusterScript : public iw::Behaviour {
 public:
  enum class SceneType { Mainmenu = 0, Gameplay = 1 };

  static thread_local iw::Handle<QualitySettingsAdjusterScript> instance;
  // The profile key of the chosen quality tier (1 to 3).

  SceneType thisSceneType = SceneType::Mainmenu;
  float currentFrameRate = 0.0f;
  float timerForFPS_Low = 0.0f;
  iw::Handle<iw::Light> Lightt;
  iw::Handle<iw::Text> qualityText;

  // The quality tier of a device with this much memory: 1 up to 2200 MB, 2 up to 4199 MB, else 3.
  static int MemoryTier(int memoryMb);

  void awake() override;
  void start() override;
  void update() override;

  void AdjustResolution();
  void QualityChange();
  void SetLowTextureQuality();
  void ResetTimeLeft();
  // Looks at `qualityText` only to see whether it is there; changes nothing.
  void QualityTxt(int) {}
  void GetOriginalResolution() {}
  void UseOptimalResolution() {}
  void UseOriginalResolution() {}

  int stepCounter() const { return counter; }

  static void reflect(iw::FieldList<QualitySettingsAdjusterScript>& f) {
    f.field("thisSceneType", &QualitySettingsAdjusterScript::thisSceneType)
        .field("timerForFPS_Low", &QualitySettingsAdjusterScript::timerForFPS_Low)
        .field("Lightt", &QualitySettingsAdjusterScript::Lightt)
        .field("qualityText", &QualitySettingsAdjusterScript::qualityText)
        .method("AdjustResolution", &QualitySettingsAdjusterScript::AdjustResolution)
        .method("QualityChange", &QualitySettingsAdjusterScript::QualityChange)
        .method("SetLowTextureQuality", &QualitySettingsAdjusterScript::SetLowTextureQuality)
        .method("ResetTimeLeft", &QualitySettingsAdjusterScript::ResetTimeLeft)
        .method("QualityTxt", &QualitySettingsAdjusterScript::QualityTxt)
        .method("GetOriginalResolution", &QualitySettingsAdjusterScript::GetOriginalResolution)
        .method("UseOptimalResolution", &QualitySettingsAdjusterScript::UseOptimalResolution)
        .method("UseOriginalResolution", &QualitySettingsAdjusterScript::UseOriginalResolution);
  }

 private:
  float updateRate = 1.0f;
  float accum = 0.0f;
  int frames = 0;
  float timeleft = 0.0f;
  float low_FPS = 30.0f;
  int counter = 0;
  float timer = 0.0f;
  float screenWidth = 0.0f;
  float screenHeight = 0.0f;
};
