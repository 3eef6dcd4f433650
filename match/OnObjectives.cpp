/*
 * Takes a match from its objective panel into running play. MyFun shows the panel with the top
 * bar, and OkButtonWork hides both, restores the time scale and starts the timers of the managers
 * present. The voice lines run as two chained routines, and PlayStartSFXLoop has no exit of its
 * own, so it lasts until it is stopped from outside.
 */
#include "match/OnObjectives.h"

#include <string>

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/SingleInstance.h"
#include "kit/MatchRecord.h"
#include "match/GameStat.h"
#include "match/MatchLinks.h"
#include "match/MyNPCWaveManager.h"
#include "match/StroyModeManager.h"
#include "profile/GameConfiguration.h"
#include "startup/OrbelSoundManager.h"

thread_local iw::Handle<OnObjectives> OnObjectives::instance;

namespace {
const bool kReset = iw::registerClassStateReset([] { OnObjectives::instance = {}; });
}  // namespace

void OnObjectives::awake() { iw::claimSingleInstance(instance, *this); }

void OnObjectives::MyFun() {
  MatchLinks::of(engine()).showTopBar(true);
  if (ObjectivePanel) ObjectivePanel->setActive(true);
}

void OnObjectives::OkButtonWork() {
  // The kit has no footstep component whose ground check would be refreshed here.
  OrbelSoundManager::Click();
  startRoutine(PlayStartSFX());
  if (ObjectivePanel) ObjectivePanel->setActive(false);
  // The routine started above waits in scaled time, so its first 0.5 s depends on this scale.
  engine().setTimeScale(1.0f);
  const iw::kit::MatchRecord& match = iw::kit::MatchRecord::of(engine());
  if (MyNPCWaveManager* manager = MyNPCWaveManager::instance.get();
      manager && (match.plays(GameMode::Waves) || match.plays(GameMode::TeamBattle))) {
    manager->TimeCounterStart();
  }
  if (StroyModeManager* story = StroyModeManager::instance.get()) story->TimeCounterStart();
  MatchLinks::of(engine()).showTopBar(false);
  if (GameStat* stat = GameStat::instance.get()) stat->CheckTalents();
}

iw::Routine OnObjectives::PlayStartSFX() {
  co_await iw::seconds(0.5);
  OrbelSoundManager::Play("iSR-Good_Luck");
  co_await iw::seconds(1.0);
  OrbelSoundManager::Play("iSR-Go_Go_Go");
  // The two lines play at 0.5 s and 1.5 s; the loop waits 4 s first, so "fire2" follows at 5.5 s.
  startRoutine(PlayStartSFXLoop());
}

iw::Routine OnObjectives::PlayStartSFXLoop() {
  for (;;) {
    co_await iw::seconds(4.0);
    OrbelSoundManager::Play("fire2");
    co_await iw::seconds(6.0);
    OrbelSoundManager::Play("You are someone else");
    co_await iw::seconds(6.0);
    OrbelSoundManager::Play("fireonenemy");
    co_await iw::seconds(3.0);
    OrbelSoundManager::Play("specify fire on target");
    co_await iw::seconds(7.0);
    OrbelSoundManager::Play("take that");
  }
}
