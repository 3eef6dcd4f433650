#pragma once
// Tells whoever follows the game (the play transcript) which front-end screen came up: each time
// its object is shown it notes "screen <object name>". A screen that is made shown only to set
// itself up (and closes at once) leaves out the note of its creation.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class ScreenNote : public iw::Behaviour {
 public:
  bool noteWhenCreated = true;

  void awake() override { creating_ = true; }
  void onEnable() override;

  static void reflect(iw::FieldList<ScreenNote>& f) { f.field("noteWhenCreated", &ScreenNote::noteWhenCreated); }

 private:
  bool creating_ = false;  // the first enable follows the object's creation
};
