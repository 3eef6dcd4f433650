#pragma once
// A particle effect (dust, blood, muzzle flash, explosion): played and stopped by the game, playing
// for `duration` seconds of game time unless it loops. Headless, no particle is drawn.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

namespace iw {

class ParticleEffect : public Behaviour {
 public:
  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = false;

  void play();
  void stop() { playing_ = false; }
  bool isPlaying() const;

  void awake() override {
    if (playOnAwake) play();
  }
  void onDisable() override { stop(); }

  static void reflect(FieldList<ParticleEffect>& f) {
    f.field("duration", &ParticleEffect::duration, kSeconds)
        .field("loop", &ParticleEffect::loop)
        .field("playOnAwake", &ParticleEffect::playOnAwake);
  }

 private:
  bool playing_ = false;
  double endsAt_ = 0.0;  // game time
};

}  // namespace iw
