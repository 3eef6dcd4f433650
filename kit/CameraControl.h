#pragma once
// The kit's camera control on the player's camera: whether the view is from behind the player
// (third person) or through its eyes. Headless nothing is drawn; the flag is what a window shows.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace iw::kit {

class CameraControl : public Behaviour {
 public:
  bool thirdPerson = false;

  static void reflect(FieldList<CameraControl>& f) { f.field("thirdPerson", &CameraControl::thirdPerson); }
};

}  // namespace iw::kit
