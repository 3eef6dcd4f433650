#pragma once
// The plug-ins test screen: reports its buttons like the analytics test screen and asks for a
// frame-rate report when it opens.
#include "analytics/OrbelAnalyticsDemo.h"

class OrbelAllPluginsDemo : public OrbelAnalyticsDemo {
 public:
  void start() override;

  static void reflect(iw::FieldList<OrbelAllPluginsDemo>& f) {
    f.method("FlurryEventsBtnClick", &OrbelAllPluginsDemo::FlurryEventsBtnClick);
  }
};
