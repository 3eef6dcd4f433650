#pragma once
// Which analytics backend the game gets. Precedence: a collector URL wins over a file, and with
// neither set events are dropped.
#include <memory>
#include <string>

#include "engine/analytics/AnalyticsBackend.h"
#include "engine/analytics/HttpAnalyticsBackend.h"

namespace iw {

struct AnalyticsConfig {
  std::string collectorUrl;  // http or https: events are posted there
  std::string file;          // else: events are appended to this file, one JSON object per line
  std::string clientId;      // names this client in every batch posted (e.g. app id + instance id)
  HttpAnalyticsSettings http;
};

// An HttpAnalyticsBackend when collectorUrl is set, else a FileAnalyticsBackend when file is set,
// else a NullAnalyticsBackend. Throws what the chosen backend's constructor throws.
std::unique_ptr<AnalyticsBackend> makeAnalyticsBackend(const AnalyticsConfig& config);

}  // namespace iw
