/*
 * Hands the clip to the audio device with the volume as a number, and with the position, blend,
 * pitch and range written into a text.
 */
#include "kit/PositionalSound.h"

#include <fmt/format.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "kit/KitSound.h"

namespace iw::kit {

bool PositionalSound::play(Engine& engine, ClipRef clip, Vector3 position) const {
  if (!clip || !kitSoundOn(engine)) return false;
  engine.audio().oneShot(*clip,
                         fmt::format("point ({}, {}, {}) blend {} pitch {} range {} to {}", position.x, position.y,
                                     position.z, spatialBlend, pitch, minDistance, maxDistance),
                         volume);
  return true;
}

}  // namespace iw::kit
