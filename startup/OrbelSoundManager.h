#pragma once
// Plays the game's effects and music by clip name and keeps the two on/off switches, which live in
// the profile ("SoundKey", "MusicKey"; a switch is on exactly when its value is 1). One object,
// carrying two audio players (effects first, music second), survives every scene load.
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Behaviour.h"

class OrbelSoundManager : public iw::Behaviour {
 public:
  iw::ClipRef _Clip_Btnclick = nullptr;
  std::vector<iw::ClipRef> audioClips;
  iw::Handle<iw::AudioPlayer> _audioSourceMusic;

  // The registered sound manager; absent until one registers, and callers skip their call then.
  static thread_local iw::Handle<OrbelSoundManager> _instance;
  static iw::Handle<OrbelSoundManager> Instance() { return _instance; }
  // The registered manager's effect `name` and button click; nothing without a manager.
  static void Play(const std::string& name) {
    if (auto sound = Instance()) sound->PlaySound(name);
  }
  static void Click() {
    if (auto sound = Instance()) sound->PlayBtnClickSound();
  }

  void awake() override;
  void start() override;

  void PlaySound(const std::string& fileName);
  void PlayBtnClickSound();
  void PlayBGMusic(const std::string& fileName);
  void StopBgMusic();
  bool isSoundON() const;
  bool isMusicON() const;
  void setSoundValue(int value);
  void setMusicValue(int value);

  iw::AudioPlayer* effectsPlayer() const { return _audioSourceSFX.get(); }

  static void reflect(iw::FieldList<OrbelSoundManager>& f) {
    f.field("_Clip_Btnclick", &OrbelSoundManager::_Clip_Btnclick)
        .field("audioClips", &OrbelSoundManager::audioClips)
        .method("PlayBtnClickSound", &OrbelSoundManager::PlayBtnClickSound)
        .method("PlaySound", &OrbelSoundManager::PlaySound)
        .method("PlayBGMusic", &OrbelSoundManager::PlayBGMusic)
        .method("StopBgMusic", &OrbelSoundManager::StopBgMusic);
  }

 private:
  // The first clip of the list with this name, or null.
  iw::ClipRef findClip(const std::string& name) const;
  void logMissing(const char* message);

  iw::Handle<iw::AudioPlayer> _audioSourceSFX;
  bool isFromAwake = false;
};
