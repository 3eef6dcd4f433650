#pragma once
// Closes a panel after `time` seconds of game time: either `panel`, or its own parent (showing the
// parent's second child in its place).
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class ScriptToClose : public iw::Behaviour {
 public:
  float time = 3.0f;
  bool offpanel = false;
  iw::Handle<iw::GameObject> panel;

  void start() override;

  static void reflect(iw::FieldList<ScriptToClose>& f) {
    f.field("time", &ScriptToClose::time, iw::kSeconds)
        .field("offpanel", &ScriptToClose::offpanel)
        .field("panel", &ScriptToClose::panel);
  }

 private:
  iw::Routine Close();
  double wfs = 0.0;  // the prepared wait, in seconds of scaled time
};
