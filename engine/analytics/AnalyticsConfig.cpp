/*
 * Picks the backend by testing which strings are empty, so clientId and the http settings are read
 * only when a collector URL is given.
 */
#include "engine/analytics/AnalyticsConfig.h"

#include "engine/analytics/FileAnalyticsBackend.h"
#include "engine/analytics/NullAnalyticsBackend.h"

namespace iw {

std::unique_ptr<AnalyticsBackend> makeAnalyticsBackend(const AnalyticsConfig& config) {
  if (!config.collectorUrl.empty()) {
    return std::make_unique<HttpAnalyticsBackend>(config.collectorUrl, config.clientId, config.http);
  }
  if (!config.file.empty()) return std::make_unique<FileAnalyticsBackend>(config.file);
  return std::make_unique<NullAnalyticsBackend>();
}

}  // namespace iw
