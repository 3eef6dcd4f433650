#pragma once
// What the HUD needs of the front end, which sits above it: the screens the top bar opens (settings,
// cash bundles) and whether the level is a trial play (Retry in place of Next). The front end
// connects the links as each scene starts (frontend/FrontEndLinksConnection.h); an unconnected link
// opens nothing and reads as no trial.
#include <functional>

namespace iw {
class Engine;
}

class FrontEndLinks {
 public:
  explicit FrontEndLinks(iw::Engine&) {}
  static FrontEndLinks& of(iw::Engine& engine);

  std::function<void()> openSettings;
  std::function<void()> openCashBundles;
  std::function<bool()> trialPlay;

  void showSettings() const {
    if (openSettings) openSettings();
  }
  void showCashBundles() const {
    if (openCashBundles) openCashBundles();
  }
  bool isTrialPlay() const { return trialPlay && trialPlay(); }
};
