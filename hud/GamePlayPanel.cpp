#include "hud/GamePlayPanel.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "hud/FrontEndLinks.h"
#include "hud/TopBarGameplay.h"
#include "levels/UIController.h"
#include "match/GameStat.h"
#include "profile/GameConfiguration.h"
#include "startup/GameScenes.h"
#include "startup/OrbelSoundManager.h"

namespace {
using iw::show;
}  // namespace

void GamePlayPanel::awake() { isAssist = true; }

void GamePlayPanel::start() {
  // A trial play of a level offers Retry in place of Next.
  const bool trial = FrontEndLinks::of(engine()).isTrialPlay();
  show(retry_Btn, trial);
  show(next_Btn, !trial);
  iw::callOnClick(HomeBtn, *this, &GamePlayPanel::OnHomeBtnClick);
  iw::callOnClick(ReplayBtn, *this, &GamePlayPanel::OnReplayBtnCLick);
  iw::callOnClick(resumeBtn, *this, &GamePlayPanel::OnResumeBtnClick);
  iw::callOnClick(nextBtn, *this, &GamePlayPanel::OnNextBtnClick);
}

void GamePlayPanel::onEnable() {
  show(buttons, true);
  show(heading, true);
  OrbelSoundManager* sound = OrbelSoundManager::Instance().get();
  // All three are needed: with either picture missing, neither is refreshed.
  if (SoundImg && MusicImg && sound) {
    showSwitch(SoundImg, sound->isSoundON());
    showSwitch(MusicImg, sound->isMusicON());
  }
}

void GamePlayPanel::onDisable() {
  show(buttons, false);
  show(heading, false);
  if (auto bar = TopBarGameplay::Instance()) bar->HideTopBar();
}

void GamePlayPanel::showSwitch(const iw::Handle<iw::Image>& image, bool on) const {
  if (image) image->sprite = on ? On : Off;
}

void GamePlayPanel::resumeTime() {
  OrbelSoundManager::Click();
  engine().setTimeScale(1.0f);
}

void GamePlayPanel::leaveFor(const std::string& sceneName) {
  resumeTime();
  if (UIController* ui = UIController::instance.get()) show(ui->LoadingPanel, true);
  // Leaving a team battle from its pause panel must not carry its scores into the next match.
  GameStat::ResetScores();
  engine().releaseMemory();
  engine().loadScene(sceneName);
}

void GamePlayPanel::OnHomeBtnClick() { leaveFor(GameScenes::kMainMenuName); }

// The level framework's scene again: the selected level is unchanged, so the same level starts over.
void GamePlayPanel::OnReplayBtnCLick() { leaveFor(GameScenes::kLevelFrameworkName); }

void GamePlayPanel::OnResumeBtnClick() {
  resumeTime();
  // Hiding the object also runs onDisable, which takes the buttons, the heading and the top bar
  // away.
  gameObject().setActive(false);
}

// The level framework's next level, whether or not there is one: its set-up takes a level past
// the last back to the first.
void GamePlayPanel::OnNextBtnClick() {
  const std::string& key = GameConfiguration::SelectedLevelKey;
  GameConfiguration::SetIntegerKeyValue(key, GameConfiguration::GetIntegerKeyValue(key, 0) + 1);
  leaveFor(GameScenes::kLevelFrameworkName);
}

void GamePlayPanel::MusicOnOff() {
  OrbelSoundManager* sound = OrbelSoundManager::Instance().get();
  if (!sound) return;
  if (sound->isMusicON()) {
    sound->setMusicValue(0);
    showSwitch(MusicImg, false);
    sound->StopBgMusic();
  } else {
    sound->setMusicValue(1);
    showSwitch(MusicImg, true);
    sound->PlayBGMusic(kGameplayMusic);
    // Set after the play call, so a volume chosen during that call would not stay.
    if (sound->_audioSourceMusic) sound->_audioSourceMusic->volume = kGameplayMusicVolume;
  }
}

void GamePlayPanel::SoundOnOff() {
  OrbelSoundManager* sound = OrbelSoundManager::Instance().get();
  if (!sound) return;
  bool on = !sound->isSoundON();
  sound->setSoundValue(on ? 1 : 0);
  showSwitch(SoundImg, on);
  // The click is requested after the new value is set, whether the switch went on or off.
  sound->PlayBtnClickSound();
}

void GamePlayPanel::ToggleAutoFire() {
  isAssist = !isAssist;
  show(TargetAssist, isAssist);
  showSwitch(ToggleImg, isAssist);
}

void GamePlayPanel::ChangetouchSmoothValue() {
  if (!TouchPadFar || !SmoothMouseSlider) return;
  float value = SmoothMouseSlider->value() * 3.0f;
  TouchPadFar->SetTouchSmoothing(value);
  GameConfiguration::SetFloatKeyValue(GameConfiguration::TouchSmoothKey, value);
}
