#pragma once
// The main menu's screens built in code: a controller with its panels, buttons and two background
// cameras, and helpers to make the map and level screen and the mode screen. The profile can live
// in a file so a test can restart the game on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/Settings.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "frontend/MainMenuController.h"
#include "frontend/ModeSelection.h"
#include "frontend/NewLevelSelection.h"
#include "game/GameComponents.h"
#include "profile/GameConfiguration.h"
#include "support/Frames.h"
#include "support/TempDir.h"

namespace iw::test {

class MenuScreensTest : public ::testing::Test {
 protected:
  void SetUp() override { launch(); }

  // Starts the game afresh on the profile file (a restart keeps what was stored).
  void launch() {
    engine.reset();
    EngineConfig config;
    config.prefs = SqlitePreferenceStore::open(profile / "profile.db");
    config.settings =
        Settings::load(Engine::builtInDataDir() / "settings.json", [](const std::string&) { return std::nullopt; }, {});
    engine = std::make_unique<Engine>(std::move(config));
    GameConfiguration::SetFirstTimePlay();
  }

  GameObject& object(const std::string& name, bool active = true, Transform* parent = nullptr) {
    GameObject& o = engine->createObject(name, parent);
    o.setActive(active);
    return o;
  }
  Handle<GameObject> panel(const std::string& name, bool active = false, Transform* parent = nullptr) {
    return Handle<GameObject>(&object(name, active, parent));
  }
  Handle<Text> text(const std::string& name, Transform* parent = nullptr) {
    return Handle<Text>(&object(name, true, parent).addComponent<Text>());
  }
  Handle<Button> button(const std::string& name, Transform* parent = nullptr) {
    return Handle<Button>(&object(name, true, parent).addComponent<Button>());
  }
  // A dialog holding a row that holds the button, as the menu's yes and no buttons sit.
  Handle<Button> dialogButton(const Handle<GameObject>& dialog, const std::string& name) {
    GameObject& row = object(name + "Row", true, &dialog->transform());
    return button(name, &row.transform());
  }

  // The controller with every panel, the exit and privacy dialogs and two background cameras; it
  // wakes when `menu` is activated.
  MainMenuController& buildMenu() {
    GameObject& holder = object("MainMenu", false);
    menu = &holder.addComponent<MainMenuController>();
    for (Handle<GameObject> MainMenuController::*field :
         {&MainMenuController::MainMenuPanel, &MainMenuController::modeSelectionPanel,
          &MainMenuController::LevelSelectionPanel, &MainMenuController::ItemSelectionPanel,
          &MainMenuController::LoadingScreenObj, &MainMenuController::ExitPanel, &MainMenuController::PrivacyPanel,
          &MainMenuController::RateUsPanel}) {
      menu->*field = panel("panel");
    }
    menu->exitNoBtn = dialogButton(menu->ExitPanel, "exitNo");
    menu->privacyYesBtn = dialogButton(menu->PrivacyPanel, "privacyYes");
    menu->rateYesBtn = dialogButton(menu->RateUsPanel, "rateYes");
    for (const char* name : {"camA", "camB"}) {
      menu->otherCams.emplace_back(&object(name).addComponent<Camera>());
    }
    return *menu;
  }
  void openMenu() {
    menu->gameObject().setActive(true);
    engine->tick(kFrameDelta);
  }

  // The map and level screen with 20 level buttons (each with four children, the overlay last),
  // four maps and the given thresholds; it starts when `screen` is activated.
  NewLevelSelection& buildLevelScreen(const std::vector<int>& thresholds = {0, 8, 16, 24}) {
    GameObject& holder = object("LevelScreen", false);
    levels = &holder.addComponent<NewLevelSelection>();
    levels->levelsToPlayToUnlockNewEnvironment = thresholds;
    levels->multiplayerModePanel = panel("maps");
    levels->singleModePanel = panel("grid");
    levels->NextButton = panel("next");
    levels->GunSelection = panel("shop");
    levels->unlockText = text("unlock");
    levels->EnvironmentHeading = text("heading");
    levels->EnvironmentDescription = text("description");
    for (std::size_t m = 0; m < thresholds.size(); ++m) {
      levels->envirnSelectedImage.push_back(panel("mapGlow"));
      levels->UnlockedImage.push_back(Sprite{"map" + std::to_string(m)});
      levels->EnvName.push_back("Map " + std::to_string(m));
      levels->EnvDescription.push_back("About map " + std::to_string(m));
    }
    for (int i = 0; i < 20; ++i) {
      Handle<Button> level = button("level");
      level->gameObject().addComponent<Image>();
      for (int c = 0; c < 4; ++c) object("child", true, &level->transform());
      levels->LevelButtons.push_back(level);
      levels->levelsText.push_back(text("caption"));
      levels->LevelGlows.push_back(panel("glow"));
      levels->LockImages.push_back(panel("lock"));
    }
    return *levels;
  }
  void openLevelScreen() {
    levels->gameObject().setActive(true);
    engine->tick(kFrameDelta);
  }
  int lockedLevels() const {
    int locked = 0;
    for (const auto& level : levels->LevelButtons) locked += level->interactable ? 0 : 1;
    return locked;
  }
  bool stored(const std::string& key) const { return engine->prefs().hasKey(key); }

  TempDir profile;
  std::unique_ptr<Engine> engine;
  MainMenuController* menu = nullptr;
  NewLevelSelection* levels = nullptr;
};

// The component registry knows the game's types before any engine copies them.
inline const bool kMenuTypesRegistered = [] {
  registerGameComponents(ComponentRegistry::global());
  return true;
}();

}  // namespace iw::test
