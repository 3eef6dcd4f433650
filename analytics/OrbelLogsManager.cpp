/*
 * Builds one tagged line from the sender's class name and the message and writes it to the engine
 * log at the level of the method called. Neither logging method touches member state, which is why
 * a detached instance can serve as well as one from a scene.
 */
#include "analytics/OrbelLogsManager.h"

#include <string>

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"

thread_local iw::Handle<OrbelLogsManager> OrbelLogsManager::_instance;

namespace {
const bool kReset = iw::registerClassStateReset([] { OrbelLogsManager::_instance = {}; });

std::string line(const iw::Object& sender, std::string_view message) {
  std::string text = "OrbelLogsManager: ";
  text += sender.className();
  text += ": ";
  text += message;
  return text;
}
}  // namespace

OrbelLogsManager& OrbelLogsManager::instance() {
  // Built once per thread on first use, so the returned reference stays valid between calls.
  static thread_local OrbelLogsManager placeholder;  // attached to no object
  iw::Handle<OrbelLogsManager> found = iw::findKeptInstance(_instance);
  return found ? *found : placeholder;
}

void OrbelLogsManager::DebugLog(const iw::Object& thisClass, std::string_view logstring) const {
  iw::logInfo(line(thisClass, logstring));
}

void OrbelLogsManager::DebugLogError(const iw::Object& thisClass, std::string_view logsstring) const {
  iw::logError(line(thisClass, logsstring));
}
