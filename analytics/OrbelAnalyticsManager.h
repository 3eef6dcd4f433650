#pragma once
// The single entry point for usage events: named events, echoed to the debug log in debug mode and
// handed to the analytics service while it is ready; the two launch events, the quit event and a
// frame-rate report measured over 10 s of game time. A master switch blocks every report.
#include <memory>
#include <string>

#include "analytics/OrbelAdAnalyticsIDS.h"
#include "analytics/OrbelAnalyticsEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/platform/WebRequests.h"

class OrbelAnalyticsManager : public iw::Behaviour {
 public:
  bool _AnalyticsEnabled = true;
  bool _DebugMode = false;
  OrbelAdAnalyticsIDS _adAnalyticsIDS;

  static thread_local bool isFirebaseReady;
  static thread_local iw::Handle<OrbelAnalyticsManager> _instance;
  // The registered manager, searched for in the loaded scenes while none is stored.
  static iw::Handle<OrbelAnalyticsManager> Instance();
  // Logs `EventName` or `event` through the registered manager; nothing without one.
  static void Log(const std::string& EventName) {
    if (auto analytics = Instance()) analytics->LogEvent(EventName);
  }
  static void Log(OrbelAnalyticsEvent event) {
    if (auto analytics = Instance()) analytics->LogEvent(event);
  }

  void awake() override;
  void start() override;
  void onApplicationQuit() override;

  void LogEvent(const std::string& EventName);
  void LogEvent(OrbelAnalyticsEvent event);
  void LogEvent(OrbelAnalyticsEvent event, int number);
  void LogFPSEvent();
  void ReadJsonAdsDataFromFile();
  void SaveAdsDataToFile(const std::string& jsonString);
  // A web request prepared by the caller; GetAdsJson fills in the response.
  struct AdsRequest {
    std::string url;
    double timeoutSeconds = 0.0;
    bool done = false;
    iw::WebResponse response;
  };
  // Sets the request's time-out to 10 s, sends it and finishes once it has completed.
  iw::Routine GetAdsJson(std::shared_ptr<AdsRequest> request);
  void IntializeNetworks();
  void IntializeFlurry();
  void IntializeFirebase();
  bool ShouldProceedForAnalytics();

  float averageFrameTime() const { return deltaTime; }

  static void reflect(iw::FieldList<OrbelAnalyticsManager>& f) {
    f.field("_AnalyticsEnabled", &OrbelAnalyticsManager::_AnalyticsEnabled)
        .field("_DebugMode", &OrbelAnalyticsManager::_DebugMode)
        .field("_adAnalyticsIDS", &OrbelAnalyticsManager::_adAnalyticsIDS);
  }

 private:
  iw::Routine FPSReport();
  iw::Routine AverageFrameTime();
  void sendToService(const std::string& name);
  // Whether the manager registered itself; writes the error line when it did not.
  bool registered();
  void echo(const std::string& name);

  bool isFromAwake = false;
  bool isCalculatingDeltaTime = false;
  float deltaTime = 0.0f;
};
