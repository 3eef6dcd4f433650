/*
 * Keeps no countdown: starting stores an end in game time, and each query compares the clock with
 * it.
 */
#include "engine/world/ParticleEffect.h"

#include "engine/core/Engine.h"

namespace iw {

void ParticleEffect::play() {
  playing_ = true;
  endsAt_ = engine().time().time + duration;
}

// The tiny margin ends the effect at endsAt_ even when rounding leaves the clock just short.
bool ParticleEffect::isPlaying() const { return playing_ && (loop || engine().time().time + 1e-9 < endsAt_); }

}  // namespace iw
