/*
 * Keeps a player's own playing state and reports starts, stops and one-shots to the engine's
 * AudioDevice, which ends a clip that does not loop once endsAt_ is reached.
 */
#include "engine/audio/AudioPlayer.h"

#include <fmt/format.h>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace iw {

void AudioPlayer::awake() {
  if (playOnAwake && clip) play();
}

void AudioPlayer::onDisable() { stop(); }

void AudioPlayer::play() {
  if (!clip) return;
  playing_ = true;
  endsAt_ = engine().time().unscaledTime + clip->length;
  engine().audio().started(*this);
}

void AudioPlayer::stop() {
  // Without this guard, disabling a silent player through onDisable() would journal a Stop that
  // had no Start.
  if (!playing_) return;
  playing_ = false;
  engine().audio().stopped(*this);
}

void AudioPlayer::playOneShot(const AudioClip& shot, float volumeScale) {
  engine().audio().oneShot(shot, gameObject().path(), volume * volumeScale);
}

void AudioPlayer::playClipAtPoint(Engine& engine, const AudioClip& shot, Vector3 position, float volume, float range) {
  engine.audio().oneShot(shot, fmt::format("point ({}, {}, {}) range {}", position.x, position.y, position.z, range),
                         volume);
}

}  // namespace iw
