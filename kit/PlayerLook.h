#pragma once
// The player's view as the managers that place the player see it: the resting rotation the look
// turns from. Placing the player at a spawn point rests the view along the spawn's facing; the
// game's look (drag, smoothing, recoil, target assist) is built on this face, so the managers reach
// it without knowing that class.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace iw::kit {

class PlayerLook : public Behaviour {
 public:
  Quaternion originalRotation{1, 0, 0, 0};

  // Rests the view along `spawn`'s facing: its pitch and yaw, without roll.
  void faceAlong(const GameObject& spawn);
};

}  // namespace iw::kit
