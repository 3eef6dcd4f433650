#pragma once
// A test screen of the analytics: each button reports its own object's name as an event.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class OrbelAnalyticsDemo : public iw::Behaviour {
 public:
  void FlurryEventsBtnClick(iw::GameObject* button);

  static void reflect(iw::FieldList<OrbelAnalyticsDemo>& f) {
    f.method("FlurryEventsBtnClick", &OrbelAnalyticsDemo::FlurryEventsBtnClick);
  }
};
