#pragma once
// Calls what the scene wires to `onDisabled` each time this object is hidden (or the behaviour
// switched off): the scene's way of chaining one screen to the next.
#include "engine/Behaviour.h"
#include "engine/SceneEvent.h"

class OnDisableEvent : public iw::Behaviour {
 public:
  iw::SceneEvent<> onDisabled;

  void onDisable() override { onDisabled.invoke(); }

  static void reflect(iw::FieldList<OnDisableEvent>& f) { f.field("onDisabled", &OnDisableEvent::onDisabled); }
};
