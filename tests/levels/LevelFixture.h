/*
 * Builds a complete level scene from a short list of plans and hands the tests pointers to its
 * main parts. A test stores its choices in the profile first, calls build(), which wires all parts
 * and runs one tick, and then drives the scene through buttons, reported deaths and engine time.
 * For several cases in one test, reset() comes before each build(). Profile values survive that
 * reset, so a case either stores what it depends on or compares against a value read beforehand.
 */
#pragma once
// The level framework built in code: the screen (UIController with its panels, controls and texts),
// levels as inactive child objects (each a LevelController with its start point and enemies), the
// game controller over them, and the player on level ground (character, character controller, the
// player glue and weapons 0 to 3). Selected mode 0, as the level menu stores it; no match object.
#include <string>
#include <vector>

#include "combat/CustomCharacterController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "kit/PlayerCharacter.h"
#include "kit/WeaponInventory.h"
#include "levels/GameController.h"
#include "levels/LevelController.h"
#include "levels/UIController.h"
#include "profile/GameConfiguration.h"
#include "support/CodeSceneTest.h"
#include "support/Frames.h"
#include "support/Ground.h"

namespace iw::test {

class LevelFrameworkTest : public CodeSceneTest {
 public:
  // A plan left as {} is a simple level with 3 enemies and a reward of 100, handy as a filler
  // before the level under test.
  struct Level {
    LevelType type = LevelType::SimpleMode;
    int enemies = 3;
    int reward = 100;
  };

 protected:
  void SetUp() override { GameConfiguration::SetSelectedMode(0); }

  Handle<Button> button(const std::string& name) { return Handle<Button>(&object(name, true).addComponent<Button>()); }

  // The scene, started: the screen first, then the levels and the controller.
  void build(const std::vector<Level>& plans) {
    startMatch(kLevelFrameworkScene);
    addGround(engine);
    GameObject& body = object("Player", true);
    body.setTag("Player");
    body.addComponent<CharacterController>().center = {0, 1, 0};
    player = &body.addComponent<kit::PlayerCharacter>();
    GameObject& weapons = object("Weapons", true, &body.transform());
    inventory = &weapons.addComponent<kit::WeaponInventory>();
    player->inventory = Handle<kit::WeaponInventory>(inventory);
    // All four start out owned, so a test can see the game controller take away those that were
    // not chosen.
    for (int number = 0; number < 4; ++number) {
      auto& weapon = object("Weapon" + std::to_string(number), true, &weapons.transform()).addComponent<kit::Weapon>();
      weapon.weaponNumber = number;
      weapon.haveWeapon = true;
    }
    auto& glue = body.addComponent<CustomCharacterController>();
    glue.fpSPlayer = Handle<kit::PlayerCharacter>(player);

    // The screen is created inactive and woken at the end, when its panels, buttons and texts are
    // all assigned.
    GameObject& screen = object("UI");
    ui = &screen.addComponent<UIController>();
    // Walks over pointers to members, so every panel field gets an object of its own. A new panel
    // field of the screen has to be added to this list or its handle stays empty.
    for (Handle<GameObject> UIController::*field :
         {&UIController::playerControlsObj, &UIController::gamePlayUIObj, &UIController::EnemyCountObj,
          &UIController::LevelCompletePanel, &UIController::LevelFailedPanel, &UIController::PausePanel,
          &UIController::ObjectivePanel, &UIController::LoadingPanel}) {
      ui->*field = panel("Panel");
    }
    // These two are switched on by hand so that a test can see the level's start switch them off.
    ui->LoadingPanel->setActive(true);
    ui->playerControlsObj->setActive(true);
    ui->OkBtn = button("OK");
    ui->pauseBtn = button("Pause");
    ui->changeViewBtn = button("ChangeView");
    ui->headshotTxt = text("HeadShot");
    ui->headshotTxt->gameObject().setActive(false);
    ui->timeTxt = text("Time");
    ui->enemyCountTxt = text("EnemyCount");
    ui->ObjectivesTxt = text("Objective");
    GameObject& fader = object("Fader");
    ui->FaderImg = Handle<Image>(&fader.addComponent<Image>());

    GameObject& root = object("Levels", true);
    for (std::size_t i = 0; i < plans.size(); ++i) {
      GameObject& o = object("Level" + std::to_string(i + 1), false, &root.transform());
      auto& level = o.addComponent<LevelController>();
      level.levelType = plans[i].type;
      level.levelCompletionReward = plans[i].reward;
      level.LevelObjectiveString = "Objective " + std::to_string(i + 1);
      GameObject& start = object("Start", true, &o.transform());
      // Start points lie 10 apart along x, which shows which level placed the player: the third
      // one gives (20, 0, 5).
      start.transform().localPosition = {10.0f * static_cast<float>(i), 0, 5};
      level.InitialPlayerPos = Handle<GameObject>(&start);
      // Bare objects without a fighter. They give the level its enemy count, and deaths are
      // reported through enemyDies() instead.
      for (int e = 0; e < plans[i].enemies; ++e) level.enemies.emplace_back(&object("Enemy", true, &o.transform()));
      level.WaveManagerObj = panel("WaveManager");
      GameObject& destination = object("Destination", false, &o.transform());
      destination.setTag("FinalDestination");
      destination.transform().localPosition = {0, 0, 40};
      // A trigger lets the player be moved into it. The object stays inactive until the level
      // shows it.
      destination.addComponent<BoxCollider>().isTrigger = true;
      level.DestinationPoint = Handle<GameObject>(&destination);
      levels.push_back(&level);
    }
    GameObject& controllerObject = object("GameController");
    game = &controllerObject.addComponent<GameController>();
    game->PlayerCharacter = Handle<GameObject>(&body);
    // Keeps the order of the plans, so a stored choice of 2 means plans[1].
    for (LevelController* level : levels) game->Levels.emplace_back(&level->gameObject());
    for (kit::Weapon* weapon : inventory->gameObject().getComponentsInChildren<kit::Weapon>()) {
      game->weaponsUsedinGame.emplace_back(weapon);
    }
    // The screen wakes before the controller, so it is there when the controller brings up the
    // chosen level. The tick then lets the whole scene start.
    screen.setActive(true);
    controllerObject.setActive(true);
    engine.tick(kFrameDelta);
  }
  // Everything goes, for a scene of the next case (the profile stays).
  void reset() {
    // Destroying the roots takes their children along. The player, inventory, ui and game pointers
    // are stale from here until the next build().
    for (Transform* root : engine.rootTransforms()) engine.destroy(root->gameObject());
    // A won or failed level leaves the time scale at 0, which would freeze the next scene.
    engine.setTimeScale(1.0f);
    engine.tick(kFrameDelta);
    // build() appends to this list, so old entries would end up as levels of the next scene.
    levels.clear();
  }
  // The stored number counts from 1. Zero or a number past the last level brings up the first one.
  void chooseLevel(int stored) { GameConfiguration::SetIntegerKeyValue(GameConfiguration::SelectedLevelKey, stored); }
  // Gives -1 for a key that was never stored, which keeps it apart from a stored 0.
  int stored(const std::string& key) const { return GameConfiguration::GetIntegerKeyValue(key, -1); }
  int cash() const { return GameConfiguration::GetIntegerKeyValue(GameConfiguration::CashKey, 0); }
  void run(double seconds) { runFor(engine, seconds); }
  // A computer-controlled fighter leaves the kit's registry (its death), as the kit reports it.
  void enemyDies() { kit::MatchReports::call(kit::MatchReports::of(engine).fighterLeftRegistry); }
  // Valid only after build(), when a level has come up and set the instance.
  LevelController& current() { return *LevelController::instance; }

  kit::PlayerCharacter* player = nullptr;
  kit::WeaponInventory* inventory = nullptr;
  UIController* ui = nullptr;
  GameController* game = nullptr;
  std::vector<LevelController*> levels;
};

}  // namespace iw::test
