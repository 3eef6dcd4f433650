/*
 * Marks its object to outlive scene loads, keeps the screen awake, and gives callers the holder
 * through a stored handle.
 */
#include "startup/OrbelAllPluginsDonotDestroy.h"

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/SingleInstance.h"
#include "engine/platform/Application.h"

thread_local iw::Handle<OrbelAllPluginsDonotDestroy> OrbelAllPluginsDonotDestroy::_instance;

namespace {
// The handle is thread-local, so a reset empties it only for the thread that runs the callback.
const bool kReset = iw::registerClassStateReset([] { OrbelAllPluginsDonotDestroy::_instance = {}; });
}

iw::Handle<OrbelAllPluginsDonotDestroy> OrbelAllPluginsDonotDestroy::instance() {
  return iw::findKeptInstance(_instance);
}

void OrbelAllPluginsDonotDestroy::start() {
  engine().markSurviveSceneLoads(gameObject());
  engine().application().setScreenSleepTimeout(iw::Application::kNeverSleep);
}
