#pragma once
// An immediate-mode frame-rate label: "FPS :<n>" measured every 0.6 s of game time, or "Pause"
// whenever the game runs at any speed other than normal.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/ImmediateGui.h"

class fps3 : public iw::Behaviour {
 public:
  std::string label;
  float count = 0.0f;
  iw::Rect recc{5.0f, 40.0f, 100.0f, 25.0f};
  iw::GuiStyle gui1;

  void start() override;
  void onGUI() override;

  static void reflect(iw::FieldList<fps3>& f) {
    f.field("label", &fps3::label).field("count", &fps3::count).field("recc", &fps3::recc).field("gui1", &fps3::gui1);
  }

 private:
  iw::Routine FPS();
};
