#pragma once
// What a figure wears, as anyone looking at it sees: the colour of its side's uniform. The player
// tells team mates from enemies by it (the player's own uniform is the team's colour).
#include "engine/Component.h"
#include "engine/FieldCodecs.h"

namespace iw::kit {

class Uniform final : public Component {
 public:
  Color color;

  static void reflect(FieldList<Uniform>& f) { f.field("color", &Uniform::color); }
};

}  // namespace iw::kit
