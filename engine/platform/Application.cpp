/*
 * Sits between the game and the platform: it filters the links to open, reports a few settings and
 * keeps the quality level and resolution. An accepted link passes the scheme test and the
 * character test, is recorded, goes to the link listeners and, if link opening is on, ends as an
 * argument vector in the spawner. Listeners run synchronously inside the call that triggers them.
 */
#include "engine/platform/Application.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/UrlText.h"

namespace iw {

// The default spawner reaches launcher_ through this when a link is opened; copying is deleted, so
// the captured pointer stays right.
Application::Application(Engine& engine, const Settings& settings)
    : engine_(engine),
      settings_(settings),
      spawner_([this](const std::vector<std::string>& argv) { launcher_.launch(argv); }) {}

void Application::quit() { engine_.quit(); }

std::vector<std::string> Application::openerCommand(std::string_view link) { return {"xdg-open", std::string(link)}; }

bool Application::openURL(std::string_view link) {
  std::string scheme = url::scheme(link);
  if (scheme != "http" && scheme != "https" && scheme != "mailto") {
    logError("a link is opened only when it is http, https or mailto");
    return false;
  }
  // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
  // pass for a control character.
  if (std::any_of(link.begin(), link.end(),
                  [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; })) {
    logError("a link holding a space or a control character is not opened; percent-encode its parts");
    return false;
  }
  // A copy: a listener may open another link and so move the recorded ones.
  std::string recorded(link);
  openedLinks_.push_back(recorded);
  for (auto& listener : linkListeners_) listener(recorded);
  if (linkOpening_) spawner_(openerCommand(link));
  return true;
}

const std::string& Application::identifier() const { return settings_.getString("app.identifier"); }
const std::string& Application::version() const { return settings_.getString("app.version"); }
int Application::deviceMemoryMb() const { return settings_.getInt("device.memory_mb"); }

const std::vector<std::string>& Application::qualityNames() {
  // Level 0 is the fallback the frame-rate steps reach last; the memory tiers pick 1 to 3.
  static const std::vector<std::string> names{"Very Low", "Low", "Medium", "High"};
  return names;
}

void Application::setQualityLevel(int level) {
  // With four names the range is 0 to 3: 7 becomes 3 and -2 becomes 0. Asking for 7 at level 3
  // therefore notifies nobody.
  int clamped = std::clamp(level, 0, static_cast<int>(qualityNames().size()) - 1);
  if (clamped == qualityLevel_) return;
  qualityLevel_ = clamped;
  for (auto& listener : qualityListeners_) listener(qualityLevel_);
}

void Application::setResolution(int width, int height, bool fullscreen) {
  if (width < 1 || height < 1) {
    logError(fmt::format("a resolution of {}x{} is refused", width, height));
    return;
  }
  resolution_ = {width, height, fullscreen};
}

}  // namespace iw
