/*
 * Plays a clip if the profile's sound setting allows it; the setting is read at each call, so a
 * change applies from the next sound on.
 */
#include "kit/KitSound.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/ProfileKeys.h"

namespace iw::kit {

bool kitSoundOn(Engine& engine) { return ProfileKeys::Sound.read(engine.prefs()) == 1; }

void playKitSound(Engine& engine, ClipRef clip, Vector3 position, AudioPlayer* player) {
  if (!clip || !kitSoundOn(engine)) return;
  if (player) {
    player->playOneShot(*clip);
  } else {
    AudioPlayer::playClipAtPoint(engine, *clip, position);
  }
}

}  // namespace iw::kit
