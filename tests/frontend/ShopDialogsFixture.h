#pragma once
// An engine over a profile file that outlives it, so a test can restart the game; a popup, an
// analytics manager that echoes its events to the log, and small widgets made by name.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/OrbelAnalyticsManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/Settings.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/CashBundlesScreen.h"
#include "frontend/FrontEndLinksConnection.h"
#include "frontend/MainMenuController.h"
#include "hud/TopBarGameplay.h"
#include "profile/GameConfiguration.h"
#include "startup/GenericPopup.h"
#include "startup/OrbelSoundManager.h"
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
  // The registered coin-bundle screen, its root hidden.
  CashBundlesScreen& addCashBundles() {
    GameObject& holder = engine->createObject("CashBundles");
    holder.setActive(false);
    auto& screen = holder.addComponent<CashBundlesScreen>();
    screen._UIRoot = object("Bundles", &holder.transform());
    screen._UIRoot->setActive(false);
    screen._ClaimFreeBtn = Handle<Button>(&engine->createObject("ClaimFree").addComponent<Button>());
    holder.setActive(true);
    return screen;
  }
  // A sound manager, started (a fresh profile: both switches on).
  OrbelSoundManager& addSound() {
    GameObject& holder = engine->createObject("Sound");
    holder.addComponent<AudioPlayer>();
    holder.addComponent<AudioPlayer>();
    auto& sound = holder.addComponent<OrbelSoundManager>();
    sound._Clip_Btnclick = engine->audio().clip("button_click");
    sound.audioClips = {engine->audio().clip("Main Menu Music")};
    engine->tick(kFrameDelta);
    return sound;
  }
  int clicks() {
    int n = 0;
    for (const AudioEvent& e : engine->audio().journal()) {
      n += e.kind == AudioEvent::Kind::Start && e.clip == "button_click" ? 1 : 0;
    }
    return n;
  }
  // The registered main menu with the weapon shop's panel and the loading screen, both hidden.
  MainMenuController& addMenu() {
    GameObject& holder = engine->createObject("MainMenu");
    holder.setActive(false);
    auto& menu = holder.addComponent<MainMenuController>();
    menu.ItemSelectionPanel = object("ItemSelectionPanel");
    menu.LoadingScreenObj = object("Loading");
    menu.LoadingScreenObj->setActive(false);
    holder.setActive(true);
    return menu;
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
    connectFrontEndLinks(*engine);  // as each scene start does
    popups.clear();
    engine->addNoteListener([this](std::string_view kind, std::string_view text) {
      if (kind == "popup") popups.emplace_back(text);
    });
  }
};

}  // namespace iw::test
