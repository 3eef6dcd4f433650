#pragma once
// The objective panel. Its OK button is the moment a match really starts: the game runs again, the
// match timer starts, the talents bar appears and the start voice lines begin, followed by a
// looping series of radio lines (a 26 s cycle) that runs until the victory sequence stops every
// routine of this object or the scene is left.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class OnObjectives : public iw::Behaviour {
 public:
  static thread_local iw::Handle<OnObjectives> instance;

  iw::Handle<iw::GameObject> ObjectivePanel;

  void awake() override;

  // Shows the objective panel (the scene calls it once the opening screens are over).
  void MyFun();
  // The OK button: see the order in the definition.
  void OkButtonWork();
  // The start voice lines, in seconds of scaled time; they hand over to PlayStartSFXLoop.
  iw::Routine PlayStartSFX();
  // The radio lines, in seconds of scaled time, one 26 s cycle after another.
  iw::Routine PlayStartSFXLoop();

  static void reflect(iw::FieldList<OnObjectives>& f) {
    f.field("ObjectivePanel", &OnObjectives::ObjectivePanel)
        .method("MyFun", &OnObjectives::MyFun)
        .method("OkButtonWork", &OnObjectives::OkButtonWork);
  }
};
