/*
 * Plays effects and music through two audio players on the manager's own object, choosing clips by
 * name from audioClips. awake registers the manager for the static callers, and start takes the
 * players, without which play requests return silently. Both switches are read from the profile at
 * each play request, so a changed value counts from the next request on.
 */
#include "startup/OrbelSoundManager.h"

#include "analytics/OrbelLogsManager.h"
#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/SingleInstance.h"
#include "profile/GameConfiguration.h"

thread_local iw::Handle<OrbelSoundManager> OrbelSoundManager::_instance;

namespace {
const bool kReset = iw::registerClassStateReset([] { OrbelSoundManager::_instance = {}; });
constexpr const char* kSfxMissing = "SFX not found or name mismatch, Add in Array of SoundManager";
constexpr const char* kMusicMissing = "Music File not found or name mismatch, Add in Array of SoundManager";
}  // namespace

void OrbelSoundManager::awake() { iw::registerSurvivingInstance(_instance, *this, isFromAwake); }

void OrbelSoundManager::start() {
  // While the first-play key reads 0, both switches are put to 1, because a missing switch would
  // otherwise read as 0, which is off.
  if (GameConfiguration::GetIntegerKeyValue(GameConfiguration::isPlayedFirstTimeKey, 0) == 0) {
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::MusicKey, 1);
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::SoundKey, 1);
  }
  std::vector<iw::AudioPlayer*> players = gameObject().getComponents<iw::AudioPlayer>();
  // Component order decides the roles: the first player gets the effects, the second the music,
  // and with a single player music requests do nothing.
  if (!players.empty()) _audioSourceSFX = iw::Handle<iw::AudioPlayer>(players[0]);
  if (players.size() > 1) _audioSourceMusic = iw::Handle<iw::AudioPlayer>(players[1]);
}

iw::ClipRef OrbelSoundManager::findClip(const std::string& name) const {
  for (iw::ClipRef clip : audioClips) {
    if (clip && clip->name == name) return clip;
  }
  return nullptr;
}

void OrbelSoundManager::logMissing(const char* message) { OrbelLogsManager::instance().DebugLog(*this, message); }

void OrbelSoundManager::PlaySound(const std::string& fileName) {
  if (!isSoundON() || !_audioSourceSFX) return;
  // A miss also clears the player's clip, so the last effect is not played in its place.
  _audioSourceSFX->clip = findClip(fileName);
  if (!_audioSourceSFX->clip) {
    logMissing(kSfxMissing);
    return;
  }
  if (isSoundON()) _audioSourceSFX->play();
}

void OrbelSoundManager::PlayBtnClickSound() {
  if (!_audioSourceSFX) return;
  _audioSourceSFX->clip = _Clip_Btnclick;
  if (!_audioSourceSFX->clip) {
    logMissing(kSfxMissing);
    return;
  }
  if (isSoundON()) _audioSourceSFX->play();
}

void OrbelSoundManager::PlayBGMusic(const std::string& fileName) {
  if (GameConfiguration::GetIntegerKeyValue(GameConfiguration::MusicKey, 0) != 1 || !_audioSourceMusic) return;
  // Unlike in PlaySound, a miss keeps the present clip, which then plays; the message is logged
  // only when the player has none.
  if (iw::ClipRef found = findClip(fileName)) _audioSourceMusic->clip = found;
  if (!_audioSourceMusic->clip) {
    logMissing(kMusicMissing);
    return;
  }
  if (isMusicON()) _audioSourceMusic->play();
}

void OrbelSoundManager::StopBgMusic() {
  if (_audioSourceMusic) _audioSourceMusic->stop();
}

bool OrbelSoundManager::isSoundON() const {
  return GameConfiguration::GetIntegerKeyValue(GameConfiguration::SoundKey, 0) == 1;
}

bool OrbelSoundManager::isMusicON() const {
  return GameConfiguration::GetIntegerKeyValue(GameConfiguration::MusicKey, 0) == 1;
}

void OrbelSoundManager::setSoundValue(int value) {
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::SoundKey, value);
}

void OrbelSoundManager::setMusicValue(int value) {
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::MusicKey, value);
}
