#include "analytics/OrbelAnalyticsDemo.h"

#include "analytics/OrbelAnalyticsManager.h"
#include "engine/core/GameObject.h"

void OrbelAnalyticsDemo::FlurryEventsBtnClick(iw::GameObject* button) {
  // A test screen without a manager has nowhere to report to; the press is dropped.
  auto manager = OrbelAnalyticsManager::Instance();
  if (manager && button) manager->LogEvent(button->name());
}
