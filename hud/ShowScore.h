#pragma once
// Keeps the cash labels of the menu screens equal to the player's cash, every frame.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Text.h"

class ShowScore : public iw::Behaviour {
 public:
  iw::Handle<iw::Text> MenuScore, LevelScore, GunScore, grenadeScore, talentScore, teamSelectionScore;

  void update() override;

  static void reflect(iw::FieldList<ShowScore>& f) {
    f.field("MenuScore", &ShowScore::MenuScore)
        .field("LevelScore", &ShowScore::LevelScore)
        .field("GunScore", &ShowScore::GunScore)
        .field("grenadeScore", &ShowScore::grenadeScore)
        .field("talentScore", &ShowScore::talentScore)
        .field("teamSelectionScore", &ShowScore::teamSelectionScore);
  }

 private:
  // The cash last read and its text, rebuilt only when the cash changes.
  int cash_ = 0;
  std::string text_;
  bool formatted_ = false;
};
