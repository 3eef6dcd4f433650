/*
 * Runs the launch sequence as a chain of timed steps, from the splash picture to the loading
 * screen to the main menu. A successful retry enters the same chain again at ShowLoadingScreen.
 */
#include "startup/SplashScreen.h"

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "profile/GameConfiguration.h"
#include "startup/ConnectivityProbe.h"
#include "startup/GameScenes.h"

void SplashScreen::start() {
  engine().application().setTargetFrameRate(60);
  if (tutorialTest) GameConfiguration::SetTutorialStatus(1);
  GameConfiguration::isFromSplash = true;
  GameConfiguration::SetFirstTimePlay();
  schedule(2.0, [this] { ShowLoadingScreen(); });
}

void SplashScreen::ShowLoadingScreen() {
  _SplashImg->gameObject().setActive(false);
  _LoadingScreen->setActive(true);
  startRoutine(LoadMainMenu());
}

iw::Routine SplashScreen::LoadMainMenu() {
  engine().releaseMemory();
  co_await iw::seconds(8.0);
  engine().loadScene(GameScenes::kMainMenu);
}

void SplashScreen::Retry_Btn_Clicked() {
  retryPanel->setActive(false);
  startRoutine(Retry());
}

iw::Routine SplashScreen::Retry() {
  ConnectivityProbe probe(*this);
  co_await probe.finished();
  if (probe.connected()) {
    schedule(2.0, [this] { ShowLoadingScreen(); });
  } else {
    // Showing the panel again lets the player press retry once more, as nothing here probes by
    // itself.
    retryPanel->setActive(true);
  }
}
