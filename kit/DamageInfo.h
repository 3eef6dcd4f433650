#pragma once
// One hit as the kit's damage components receive it.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace iw {
class GameObject;
}

namespace iw::kit {

struct DamageInfo {
  float amount = 0.0f;
  Vector3 direction{0.0f, 0.0f, 1.0f};  // the attack's direction, world space
  Vector3 attackerPosition{0.0f};
  Handle<GameObject> attacker;
  bool fromPlayer = false;
  bool explosion = false;
};

}  // namespace iw::kit
