#pragma once
// A one-shot sound at a point in the world, with the settings a 3D source has: volume, spatial
// blend (0 heard flat everywhere, 1 fully placed), pitch and the distances between which it fades
// from full to silent. Like every kit sound it plays only while the player has sound switched on
// ("SoundKey" is 1). Headless, the audio journal shows each shot with its settings.
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace iw {
class Engine;
}

namespace iw::kit {

class PositionalSound {
 public:
  float volume = 1.0f;
  float spatialBlend = 1.0f;
  float pitch = 1.0f;
  float minDistance = 1.0f;    // units: full volume up to here
  float maxDistance = 500.0f;  // units: silent beyond

  // How every pickup sounds: three quarters loud, fully placed, heard from 1 to 500 units.
  static PositionalSound pickup() { return {0.75f, 1.0f, 1.0f, 1.0f, 500.0f}; }

  // Plays `clip` once at `position`; nothing without a clip or while sound is off. Returns whether it played.
  bool play(Engine& engine, ClipRef clip, Vector3 position) const;
};

}  // namespace iw::kit
