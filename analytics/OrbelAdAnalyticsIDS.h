#pragma once
// The identifiers of the outside analytics and push services, configured in the scene.
#include <string>

#include "engine/scene/FieldCodecs.h"

struct OrbelAdAnalyticsIDS {
  std::string _FlurryID;
  std::string _OneSignalID;

  static void reflect(iw::FieldList<OrbelAdAnalyticsIDS>& f) {
    f.field("_FlurryID", &OrbelAdAnalyticsIDS::_FlurryID).field("_OneSignalID", &OrbelAdAnalyticsIDS::_OneSignalID);
  }
};
