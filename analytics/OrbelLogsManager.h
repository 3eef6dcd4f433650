#pragma once
// Tagged debug lines: "OrbelLogsManager: " + the sender's run-time class name + ": " + the message,
// at information or error level, on the engine's log sink. No switch, no filtering, no state.
#include <string_view>

#include "engine/core/Behaviour.h"

class OrbelLogsManager : public iw::Behaviour {
 public:
  // The log manager found in the loaded scenes; absent until one is found.
  static thread_local iw::Handle<OrbelLogsManager> _instance;

  // The stored log manager, searched for in the loaded scenes while the stored one is absent. When
  // no scene holds one, the detached placeholder answers, so a log call still writes its line.
  static OrbelLogsManager& instance();

  void DebugLog(const iw::Object& thisClass, std::string_view logstring) const;
  void DebugLogError(const iw::Object& thisClass, std::string_view logsstring) const;
};
