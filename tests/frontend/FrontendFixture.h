#pragma once
// An engine for the front-end screens built in code: objects with the widgets a screen refers to,
// an analytics manager whose events are read back by name, and the sound journal.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "analytics/OrbelAnalyticsManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/CashBundlesScreen.h"
#include "frontend/FrontEndLinksConnection.h"
#include "frontend/MainMenuController.h"
#include "game/GameComponents.h"
#include "hud/TopBarGameplay.h"
#include "startup/OrbelSoundManager.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace iw::test {

// The component registry knows the game's types before any engine loads a scene.
inline const bool kGameTypesRegistered = [] {
  registerGameComponents(ComponentRegistry::global());
  return true;
}();

class FrontendTest : public ::testing::Test {
 protected:
  FrontendTest() { connectFrontEndLinks(engine); }  // as each scene start does
  GameObject& object(const std::string& name, bool active = true) {
    GameObject& o = engine.createObject(name);
    o.setActive(active);
    return o;
  }
  Handle<GameObject> panel(const std::string& name) { return Handle<GameObject>(&object(name)); }
  Handle<Text> text(const std::string& name) { return Handle<Text>(&object(name).addComponent<Text>()); }
  Handle<Button> button(const std::string& name) { return Handle<Button>(&object(name).addComponent<Button>()); }
  Handle<Image> bar(const std::string& name) {
    auto& image = object(name).addComponent<Image>();
    image.fillAmount = 0.0f;
    return Handle<Image>(&image);
  }

  // The registered top bar, its cash label showing what the profile held when it opened.
  TopBarGameplay& addTopBar() {
    GameObject& o = object("TopBar", false);
    auto& topBar = o.addComponent<TopBarGameplay>();
    topBar._TextCoinsTOtal = text("TopBarCash");
    o.setActive(true);
    return topBar;
  }
  // The registered coin-bundle screen, its root hidden.
  CashBundlesScreen& addCashBundles() {
    GameObject& o = object("CashBundles", false);
    auto& screen = o.addComponent<CashBundlesScreen>();
    screen._UIRoot = Handle<GameObject>(&object("Bundles", false));
    screen._ClaimFreeBtn = button("ClaimFree");
    o.setActive(true);
    return screen;
  }
  // A started sound manager (both switches on in a fresh profile) that plays the menu click.
  void addSound() {
    GameObject& o = object("Sound", false);
    o.addComponent<AudioPlayer>();
    o.addComponent<AudioPlayer>();
    auto& sound = o.addComponent<OrbelSoundManager>();
    sound._Clip_Btnclick = engine.audio().clip("button_click");
    sound.audioClips = {engine.audio().clip("Main Menu Music")};
    o.setActive(true);
    engine.tick(kFrameDelta);
  }
  // The registered main menu with the panels the screens switch, its weapon shop panel shown as if
  // the player had opened the shop.
  MainMenuController& addMenu() {
    GameObject& o = object("MainMenu", false);
    auto& menu = o.addComponent<MainMenuController>();
    menu.ItemSelectionPanel = panel("ItemSelectionPanel");
    menu.modeSelectionPanel = Handle<GameObject>(&object("ModeSelectionPanel", false));
    menu.LevelSelectionPanel = Handle<GameObject>(&object("LevelSelectionPanel", false));
    o.setActive(true);
    menu.ItemSelectionPanel->setActive(true);  // the menu opens on its main screen
    return menu;
  }
  // A registered analytics manager that echoes every event it is given.
  void addAnalytics() {
    GameObject& o = object("Analytics", false);
    o.addComponent<OrbelAnalyticsManager>()._DebugMode = true;
    o.setActive(true);
    engine.tick(kFrameDelta);
    log.clear();
  }
  // The names of the events logged since the manager started.
  std::vector<std::string> events() const {
    constexpr std::string_view kEcho = "OrbelAnalytics EVENT: ";
    std::vector<std::string> names;
    for (const std::string& line : log.texts()) {
      if (auto at = line.find(kEcho); at != std::string::npos) names.push_back(line.substr(at + kEcho.size()));
    }
    return names;
  }
  std::vector<std::string> played() {
    std::vector<std::string> clips;
    for (const AudioEvent& e : engine.audio().journal()) {
      if (e.kind == AudioEvent::Kind::Start) clips.push_back(e.clip);
    }
    return clips;
  }

  int clicks() {
    int n = 0;
    for (const std::string& clip : played()) n += clip == "button_click" ? 1 : 0;
    return n;
  }

  int cash() { return engine.prefs().getInt("Cash", 0); }
  int stored(const std::string& key) { return engine.prefs().getInt(key, 0); }

  LogCapture log;
  Engine engine;
};

}  // namespace iw::test
