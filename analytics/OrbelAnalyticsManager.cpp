/*
 * Puts usage events through one path: an event value becomes a name, the name passes the
 * registration check and the master switch, is echoed in debug mode, and is sent once the service
 * is ready. awake() registers the instance and settles the switches, then start() decides
 * readiness and reports the launch, so that order matters. The frame-rate report runs as two
 * routines that share deltaTime and a stop flag.
 */
#include "analytics/OrbelAnalyticsManager.h"

#include "analytics/OrbelAnalyticConstants.h"
#include "analytics/OrbelLogsManager.h"
#include "engine/analytics/AnalyticsBackend.h"
#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/TextResources.h"

thread_local bool OrbelAnalyticsManager::isFirebaseReady = false;
thread_local iw::Handle<OrbelAnalyticsManager> OrbelAnalyticsManager::_instance;

namespace {
// The initialiser runs for its side effect, registering the reset before main. Both statics are
// thread-local, so a reset affects only the thread that runs it.
const bool kReset = iw::registerClassStateReset([] {
  OrbelAnalyticsManager::isFirebaseReady = false;
  OrbelAnalyticsManager::_instance = {};
});
constexpr const char* kNotRegistered = "LOAD SPLASH SCREEN ANALYTICS NOT WORKING...";
}  // namespace

iw::Handle<OrbelAnalyticsManager> OrbelAnalyticsManager::Instance() { return iw::findKeptInstance(_instance); }

void OrbelAnalyticsManager::awake() {
  iw::registerSurvivingInstance(_instance, *this, isFromAwake);
  isFirebaseReady = false;
  // The application's settings can switch reporting off and the debug echo on, over the scene's values.
  const iw::Settings& settings = engine().settings();
  // The two switches combine in opposite ways: reporting needs both the scene and the setting to
  // allow it, while either one alone turns debug on. The results overwrite the fields, so later
  // checks read only these.
  _AnalyticsEnabled = _AnalyticsEnabled && settings.getBool("analytics.enabled");
  _DebugMode = _DebugMode || settings.getBool("analytics.debug");
}

void OrbelAnalyticsManager::start() {
  // The service accepts named events once a delivery backend is configured and reporting is on.
  if (_AnalyticsEnabled && engine().analytics().delivers()) isFirebaseReady = true;
  const iw::Settings& settings = engine().settings();
  // Readiness has to be settled above this call, or the launch events would be echoed but not
  // sent. With version 1.2 the second name is "VersionNo_1.2".
  LogEvent(std::string(OrbelAnalyticsEventMember(OrbelAnalyticsEvent::GameLaunch)) + "_" +
           settings.getString("app.identifier"));
  LogEvent(std::string(OrbelAnalyticsEventMember(OrbelAnalyticsEvent::VersionNo)) + "_" +
           settings.getString("app.version"));
}

void OrbelAnalyticsManager::onApplicationQuit() { LogEvent(OrbelAnalyticsEvent::OnApplicationQuit); }

void OrbelAnalyticsManager::echo(const std::string& name) {
  if (_DebugMode) OrbelLogsManager::instance().DebugLog(*this, "OrbelAnalytics EVENT: " + name);
}

void OrbelAnalyticsManager::sendToService(const std::string& name) {
  engine().analytics().send({name, engine().time().time, {}});
}

bool OrbelAnalyticsManager::registered() {
  // isFromAwake starts false and is handed over for registration in awake(), so an event logged
  // before then is dropped with an error line.
  if (!isFromAwake) OrbelLogsManager::instance().DebugLogError(*this, kNotRegistered);
  return isFromAwake;
}

void OrbelAnalyticsManager::LogEvent(const std::string& EventName) {
  if (!registered() || !ShouldProceedForAnalytics()) return;
  echo(EventName);
  if (isFirebaseReady) sendToService(EventName);
}

// Passes 0, so a name that carries a number shows 0 here.
void OrbelAnalyticsManager::LogEvent(OrbelAnalyticsEvent event) { LogEvent(OrbelAnalyticsEventName(event, 0)); }

void OrbelAnalyticsManager::LogEvent(OrbelAnalyticsEvent event, int number) {
  LogEvent(OrbelAnalyticsEventName(event, number));
}

bool OrbelAnalyticsManager::ShouldProceedForAnalytics() {
  if (!_AnalyticsEnabled) OrbelLogsManager::instance().DebugLog(*this, "Analytics are disabled From Server");
  return _AnalyticsEnabled;
}

void OrbelAnalyticsManager::LogFPSEvent() {
  if (!registered() || !ShouldProceedForAnalytics()) return;
  startRoutine(FPSReport());
}

iw::Routine OrbelAnalyticsManager::AverageFrameTime() {
  isCalculatingDeltaTime = true;
  while (isCalculatingDeltaTime) {
    // Moves a tenth of the way to the newest frame time: at a steady 0.02 s the value goes 0,
    // 0.002, 0.0038 and so on. Unscaled time keeps slow motion from distorting it.
    deltaTime += (engine().time().unscaledDeltaTime - deltaTime) * 0.1f;
    co_await iw::endOfFrame();
  }
}

iw::Routine OrbelAnalyticsManager::FPSReport() {
  startRoutine(AverageFrameTime());
  // The average starts at 0 and needs frames to climb; after 44 equal ones it is within 1% of the
  // true value.
  co_await iw::seconds(10.0);
  // Ends the loop in AverageFrameTime() when it next resumes.
  isCalculatingDeltaTime = false;
  if (deltaTime <= 0.0f) co_return;  // no frame time was measured: there is no rate to report
  // An average of 0.0167 s gives 59.88 and so "FPS_60".
  std::string name = "FPS_" + iw::text::decimal(iw::text::roundHalfEven(1.0 / deltaTime));
  echo(name);
  if (ShouldProceedForAnalytics()) sendToService(name);
}

void OrbelAnalyticsManager::ReadJsonAdsDataFromFile() {
  std::optional<std::string> text = engine().textResources().get(OrbelAnalyticConstants::FILE_PATH_AnalyticData);
  if (!text) {
    OrbelLogsManager::instance().DebugLogError(*this, "ReadJsonAdsDataFromFile() Analytics Json Data Not Found");
    return;
  }
  OrbelLogsManager::instance().DebugLog(*this, "jsonString: " + *text);
}

void OrbelAnalyticsManager::SaveAdsDataToFile(const std::string&) {}

iw::Routine OrbelAnalyticsManager::GetAdsJson(std::shared_ptr<AdsRequest> request) {
  request->timeoutSeconds = 10.0;
  // The callback shares ownership of the request, so a late response still has somewhere to land.
  // It sets done last, so whoever sees done finds the response filled in.
  engine().webRequests().get(
      request->url,
      [request](const iw::WebResponse& response) {
        request->response = response;
        request->done = true;
      },
      iw::WebTimeouts{request->timeoutSeconds, request->timeoutSeconds});
  const AdsRequest* waiting = request.get();  // kept alive by the parameter for the whole routine
  co_await iw::until([waiting] { return waiting->done; });
}

void OrbelAnalyticsManager::IntializeNetworks() {
  if (ShouldProceedForAnalytics()) IntializeFlurry();
}

void OrbelAnalyticsManager::IntializeFlurry() {
  if (_adAnalyticsIDS._FlurryID.empty()) OrbelLogsManager::instance().DebugLog(*this, "Flurry Id empty");
}

void OrbelAnalyticsManager::IntializeFirebase() {}
