/*
 * Watches the connection by probing in a loop that a failed probe ends and that a successful
 * retry, begun from the panel's button, starts again.
 */
#include "startup/Internet_Check_Script.h"

#include "engine/core/Engine.h"
#include "startup/ConnectivityProbe.h"

void Internet_Check_Script::start() {
  startRoutine(CheckLoop());
  if (!fromAwake) {
    engine().markSurviveSceneLoads(gameObject());
    fromAwake = true;
  }
}

bool Internet_Check_Script::handleResult(bool connected) {
  if (connected) {
    engine().setTimeScale(1.0f);
    return true;
  }
  retryPanel->setActive(true);
  engine().setTimeScale(0.0f);
  return false;
}

iw::Routine Internet_Check_Script::CheckLoop() {
  while (true) {
    co_await iw::seconds(10.0);
    ConnectivityProbe probe(*this);
    co_await probe.finished();
    if (!handleResult(probe.connected())) co_return;
  }
}

// Probes at once, because the wait at the top of CheckLoop runs on game time and could not elapse
// while the time scale is 0.
iw::Routine Internet_Check_Script::ProbeNow() {
  ConnectivityProbe probe(*this);
  co_await probe.finished();
  if (handleResult(probe.connected())) startRoutine(CheckLoop());
}

void Internet_Check_Script::Retry_Btn_Clicked() {
  retryPanel->setActive(false);
  startRoutine(ProbeNow());
}

void Internet_Check_Script::OnAlertCompleteHandler(int) { Retry_Btn_Clicked(); }
