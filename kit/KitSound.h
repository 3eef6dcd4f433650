#pragma once
// The kit's own sounds play only while the player has sound switched on ("SoundKey" is 1).
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace iw {
class AudioPlayer;
class Engine;
}  // namespace iw

namespace iw::kit {

bool kitSoundOn(Engine& engine);
// Plays `clip` once on `player` when given, else at `position`; nothing while sound is off.
void playKitSound(Engine& engine, ClipRef clip, Vector3 position, AudioPlayer* player = nullptr);

}  // namespace iw::kit
