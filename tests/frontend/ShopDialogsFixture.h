#pragma once
// An engine over a profile file that outlives it, so a test can restart the game; a popup, an
// analytics manager that echoes its events to the log, and small widgets made by name.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/OrbelAnalyticsManager.h"
#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/Settings.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/TopBarGameplay.h"
#include "profile/GameConfiguration.h"
#include "startup/GenericPopup.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace iw::test {

class ShopDialogsTest : public ::testing::Test {
 protected:
  ShopDialogsTest() { boot(); }

  // Ends this game process and starts another over the same profile file.
  void restart() { boot(); }

  // A popup; every message it shows is collected in `popups`.
  void addPopup() {
    GameObject& object = engine->createObject("Popup");
    object.setActive(false);
    auto& popup = object.addComponent<GenericPopup>();
    GameObject& panel = engine->createObject("Panel", &object.transform());
    panel.setActive(false);
    popup.genericPopup = Handle<GameObject>(&panel);
    popup.messageText = Handle<Text>(&panel.addComponent<Text>());
    object.setActive(true);
  }
  // The top bar, shown, on a root object of its own.
  TopBarGameplay& addTopBar() {
    GameObject& object = engine->createObject("TopBar");
    object.setActive(false);
    auto& bar = object.addComponent<TopBarGameplay>();
    bar._UIRoot = Handle<GameObject>(&engine->createObject("Bar", &object.transform()));
    object.setActive(true);
    return bar;
  }
  // An analytics manager whose events show in the log as "... EVENT: <name>".
  void addAnalytics() {
    GameObject& object = engine->createObject("Analytics");
    object.setActive(false);
    auto& analytics = object.addComponent<OrbelAnalyticsManager>();
    analytics._DebugMode = true;
    object.setActive(true);
    engine->tick(kFrameDelta);
    log.clear();  // the launch's own events
  }
  std::vector<std::string> events() const {
    const std::string mark = "OrbelAnalytics EVENT: ";
    std::vector<std::string> names;
    for (const std::string& line : log.texts()) {
      if (auto at = line.find(mark); at != std::string::npos) names.push_back(line.substr(at + mark.size()));
    }
    return names;
  }

  Text& label(const std::string& name, Transform* parent = nullptr) {
    return engine->createObject(name, parent).addComponent<Text>();
  }
  Image& image(const std::string& name, Transform* parent = nullptr) {
    return engine->createObject(name, parent).addComponent<Image>();
  }
  Handle<GameObject> object(const std::string& name, Transform* parent = nullptr) {
    return Handle<GameObject>(&engine->createObject(name, parent));
  }

  int cash() const { return GameConfiguration::GetTotalCash(); }
  int stored(const std::string& key) const { return GameConfiguration::GetIntegerKeyValue(key, -1); }
  void runFor(double seconds) { test::runFor(*engine, seconds); }

  TempDir dir;
  LogCapture log;
  std::unique_ptr<Engine> engine;
  std::vector<std::string> popups;

 private:
  void boot() {
    engine.reset();
    EngineConfig config;
    config.settings =
        Settings::load(Engine::builtInDataDir() / "settings.json", [](const std::string&) { return std::nullopt; }, {});
    config.prefs = SqlitePreferenceStore::open(dir / "profile.db");
    engine = std::make_unique<Engine>(std::move(config));
    popups.clear();
    engine->addNoteListener([this](std::string_view kind, std::string_view text) {
      if (kind == "popup") popups.emplace_back(text);
    });
  }
};

}  // namespace iw::test
