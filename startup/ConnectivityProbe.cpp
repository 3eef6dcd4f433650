/*
 * Starts one GET on construction and records its outcome.
 */
#include "startup/ConnectivityProbe.h"

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"
#include "engine/platform/WebRequests.h"

ConnectivityProbe::ConnectivityProbe(iw::Behaviour& owner) {
  iw::Engine& engine = owner.engine();
  // The callback shares ownership of the state, so it can still write there if the probe is gone.
  engine.webRequests().get(engine.settings().getString("probe.url"), [state = state_](const iw::WebResponse& response) {
    state->connected = response.error.empty() && response.status > 0 && response.status < 400;
    state->done = true;
  });
}
