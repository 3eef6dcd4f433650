#pragma once
// The first scene's sequence: frame-rate target, launch bookkeeping in the profile, the splash
// picture for 2 s, the loading screen for 8 s, then the main menu (build index 1).
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"

class SplashScreen : public iw::Behaviour {
 public:
  iw::Handle<iw::Image> _SplashImg;
  iw::Handle<iw::GameObject> _LoadingScreen;
  iw::Handle<iw::GameObject> retryPanel;
  bool tutorialTest = false;

  void start() override;

  void Retry_Btn_Clicked();
  void ShowLoadingScreen();

  static void reflect(iw::FieldList<SplashScreen>& f) {
    f.field("_SplashImg", &SplashScreen::_SplashImg, iw::kFieldRequired)
        .field("_LoadingScreen", &SplashScreen::_LoadingScreen, iw::kFieldRequired)
        .field("retryPanel", &SplashScreen::retryPanel, iw::kFieldRequired)
        .field("tutorialTest", &SplashScreen::tutorialTest)
        .method("Retry_Btn_Clicked", &SplashScreen::Retry_Btn_Clicked)
        .method("ShowLoadingScreen", &SplashScreen::ShowLoadingScreen);
  }

 private:
  iw::Routine LoadMainMenu();
  iw::Routine Retry();
};
