/*
 * Asks for a frame-rate report on start, if a manager exists.
 */
#include "analytics/OrbelAllPluginsDemo.h"

#include "analytics/OrbelAnalyticsManager.h"

void OrbelAllPluginsDemo::start() {
  if (auto manager = OrbelAnalyticsManager::Instance()) manager->LogFPSEvent();
}
