#pragma once
// What a figure wears, as anyone looking at it sees: the colour of its side's uniform. The player
// tells team mates from enemies by it (the player's own uniform is the team's colour). A monster
// wears none: its hide has its side's colour, and its build is a beast's, not a soldier's.
#include "engine/core/Component.h"
#include "engine/scene/FieldCodecs.h"

namespace iw::kit {

class Uniform final : public Component {
 public:
  Color color;
  bool monster = false;

  static void reflect(FieldList<Uniform>& f) { f.field("color", &Uniform::color).field("monster", &Uniform::monster); }
};

}  // namespace iw::kit
