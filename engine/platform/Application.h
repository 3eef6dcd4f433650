#pragma once
// The application as the platform sees it: frame rate target, quitting, opening links, the
// application's identifier and version, the quality level, the screen and the device's memory.
// Headless nothing is drawn or dimmed; the values are kept so the game can set and read them.
//
// Links: the game asks for a link to be opened; every accepted link is recorded and passed to the
// link listeners (the play transcript prints them). Only when link opening is switched on (the
// command's --open-links) is the link also handed to the system's opener, `xdg-open <link>`, started
// without a shell.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ProcessLauncher.h"

namespace iw {

class Engine;
class Settings;

class Application {
 public:
  // Starts a program from an argument vector (argv[0] is the program).
  using Spawner = std::function<void(const std::vector<std::string>& argv)>;

  struct Resolution {
    int width = 1920;
    int height = 1080;
    bool fullscreen = true;
  };

  static constexpr int kDefaultFrameRate = -1;  // the platform's own pacing
  static constexpr int kNeverSleep = -1;        // screen sleep time-out: the screen stays on

  Application(Engine& engine, const Settings& settings);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  // Asks the engine to quit (Engine::quit).
  void quit();

  // Opens an http, https or mailto link. A link of another scheme, or one holding a space or a
  // control character (outside text that was not percent-encoded), is refused with a logged
  // error; returns whether the link was accepted.
  bool openURL(std::string_view link);
  const std::vector<std::string>& openedLinks() const { return openedLinks_; }
  void addLinkListener(std::function<void(const std::string&)> listener) {
    linkListeners_.push_back(std::move(listener));
  }
  void setLinkOpening(bool enabled) { linkOpening_ = enabled; }
  bool linkOpening() const { return linkOpening_; }
  // Replaces the process launcher used for opening links.
  void setSpawner(Spawner spawner) { spawner_ = std::move(spawner); }
  // The argument vector that opens `link`: the system opener and the link as one argument.
  static std::vector<std::string> openerCommand(std::string_view link);

  // From the settings app.identifier, app.version and device.memory_mb.
  const std::string& identifier() const;
  const std::string& version() const;
  int deviceMemoryMb() const;

  // Quality levels by index: 0 "Very Low", 1 "Low", 2 "Medium", 3 "High" (the default). A level out of range is
  // clamped; the listeners hear of every change.
  static const std::vector<std::string>& qualityNames();
  int qualityLevel() const { return qualityLevel_; }
  void setQualityLevel(int level);
  void addQualityListener(std::function<void(int)> listener) { qualityListeners_.push_back(std::move(listener)); }

  // Seconds without input before the screen dims, or kNeverSleep.
  int screenSleepTimeout() const { return screenSleepTimeout_; }
  void setScreenSleepTimeout(int seconds) { screenSleepTimeout_ = seconds; }

  const Resolution& resolution() const { return resolution_; }
  // A width or height below 1 is refused with a logged error.
  void setResolution(int width, int height, bool fullscreen);

 private:
  Engine& engine_;
  const Settings& settings_;
  int targetFrameRate_ = kDefaultFrameRate;
  std::vector<std::string> openedLinks_;
  std::vector<std::function<void(const std::string&)>> linkListeners_;
  bool linkOpening_ = false;
  ProcessLauncher launcher_;
  Spawner spawner_;
  int qualityLevel_ = 3;
  std::vector<std::function<void(int)>> qualityListeners_;
  int screenSleepTimeout_ = kNeverSleep;
  Resolution resolution_;
};

}  // namespace iw
