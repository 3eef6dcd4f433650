#pragma once
// An audio player on an object: one clip at a time, with volume and looping, plus one-shots that
// overlap whatever it plays.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace iw {

class AudioPlayer : public Behaviour {
 public:
  ClipRef clip = nullptr;
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;

  // Starts the clip from its beginning, cutting off what this player was playing.
  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  // Real time at which the current clip ends (looping clips never end).
  double endsAt() const { return endsAt_; }
  // Plays `shot` once over whatever this player plays, at `volumeScale` times its volume.
  void playOneShot(const AudioClip& shot, float volumeScale = 1.0f);
  // Plays `shot` once at a world position, heard up to `range` units away.
  static void playClipAtPoint(Engine& engine, const AudioClip& shot, Vector3 position, float volume = 1.0f,
                              float range = 500.0f);

  void awake() override;
  void onDisable() override;

  static void reflect(FieldList<AudioPlayer>& f) {
    f.field("clip", &AudioPlayer::clip)
        .field("volume", &AudioPlayer::volume)
        .field("loop", &AudioPlayer::loop)
        .field("playOnAwake", &AudioPlayer::playOnAwake);
  }

 private:
  friend class AudioDevice;
  bool playing_ = false;
  double endsAt_ = 0.0;
};

}  // namespace iw
