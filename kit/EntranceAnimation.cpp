/*
 * Each enabling restarts the clock from unscaled time, so a change of game speed does not stretch
 * it.
 */
#include "kit/EntranceAnimation.h"

#include "engine/core/Engine.h"

namespace iw::kit {

void EntranceAnimation::onEnable() {
  ++entrances_;
  endsAt_ = engine().time().unscaledTime + duration;
}

bool EntranceAnimation::playing() const {
  return isActiveAndEnabled() && engine().time().unscaledTime + 1e-9 < endsAt_;
}

}  // namespace iw::kit
