#pragma once
// Calls what the scene wires to `onShown` each time this object is shown (or the behaviour
// switched on) and to `onHidden` each time it is hidden: the scene's way of chaining one screen to
// the next.
#include "engine/core/Behaviour.h"
#include "engine/scene/SceneEvent.h"

class ShowHideEvents : public iw::Behaviour {
 public:
  iw::SceneEvent<> onShown;
  iw::SceneEvent<> onHidden;

  void onEnable() override { onShown.invoke(); }
  void onDisable() override { onHidden.invoke(); }

  static void reflect(iw::FieldList<ShowHideEvents>& f) {
    f.field("onShown", &ShowHideEvents::onShown).field("onHidden", &ShowHideEvents::onHidden);
  }
};
