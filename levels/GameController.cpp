/*
 * Runs a level from set-up to payout. Init switches on one entry of Levels, whose LevelController
 * registers as it wakes, then calls that controller's Init and equips a weapon. During play
 * LevelController raises enemyKilled and headShotScored raises headshotCount; SetLevelComplete
 * turns both into cash and has UIController open the panel. The three controllers reach each other
 * through their static instance handles, so UIController must have registered before start runs,
 * or no objective is shown.
 */
#include "levels/GameController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "levels/LevelController.h"
#include "levels/UIController.h"
#include "profile/GameConfiguration.h"

thread_local iw::Handle<GameController> GameController::instance;

namespace {
const bool kReset = iw::registerClassStateReset([] { GameController::instance = {}; });

constexpr int kCashPerKill = 10;
constexpr int kCompletionBonus = 50;

void checkScene(const GameController& controller, iw::LoadContext& context) {
  context.requireCount("Levels", controller.Levels.size(), 1, "the scene's levels");
  context.requireCount("weaponsUsedinGame", controller.weaponsUsedinGame.size(), 1, "the weapons a level equips");
  for (std::size_t i = 0; i < controller.Levels.size(); ++i) {
    const iw::Handle<iw::GameObject>& level = controller.Levels[i];
    // Empty entries pass this check, and Init skips them too.
    if (level && !level->getComponent<LevelController>()) {
      context.fieldError("Levels",
                         "level " + std::to_string(i) + " (" + level->name() + ") carries no LevelController");
    }
  }
}
}  // namespace

// playerWeaponComponent may stay unset in the scene, because awake then searches for a
// WeaponInventory.
void GameController::reflect(iw::FieldList<GameController>& f) {
  f.field("PlayerCharacter", &GameController::PlayerCharacter, iw::kFieldRequired)
      .field("Levels", &GameController::Levels, iw::kFieldRequired)
      .field("playerWeaponComponent", &GameController::playerWeaponComponent)
      .field("weaponsUsedinGame", &GameController::weaponsUsedinGame, iw::kFieldRequired)
      .field("isFirstLevelPlayedFirstTime", &GameController::isFirstLevelPlayedFirstTime)
      .method("SetLevelComplete", &GameController::SetLevelComplete)
      .method("ShowLevelCompletePanel", &GameController::ShowLevelCompletePanel)
      .method("ShowLevelFailedPanel", &GameController::ShowLevelFailedPanel)
      .check(checkScene);
}

void GameController::awake() {
  instance = iw::Handle<GameController>(this);
  if (!playerWeaponComponent) {
    playerWeaponComponent =
        iw::Handle<iw::kit::WeaponInventory>(engine().findFirstObjectOfType<iw::kit::WeaponInventory>());
  }
}

void GameController::onDestroy() {
  // Another controller may have registered since, and its handle must survive the end of this one.
  if (instance.get() == this) instance = {};
}

void GameController::start() { Init(); }

void GameController::Init() {
  // Stored choices count from 1 and indices from 0: a stored 3 gives index 2, and the default 0
  // gives -1, which the range check below turns into level 0.
  currentLevel = GameConfiguration::GetIntegerKeyValue(GameConfiguration::SelectedLevelKey, 0) - 1;
  currentWeaponIndex = GameConfiguration::GetIntegerKeyValue(GameConfiguration::SelectedItemKey, 0) - 1;
  if (currentLevel < 0 || currentLevel >= static_cast<int>(Levels.size())) {
    currentLevel = 0;
    // The fallback is written back as 1 because SetLevelComplete reads the key again and must
    // record the level that was really played.
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::SelectedLevelKey, 1);
  }
  for (std::size_t i = 0; i < Levels.size(); ++i) {
    if (!Levels[i]) continue;
    bool chosen = static_cast<int>(i) == currentLevel;
    // Activation has to come before LevelController::instance is read below, since a level
    // registers itself in its awake.
    Levels[i]->setActive(chosen);
    if (chosen) GetObjectivesDetail(*Levels[i]);
  }
  if (LevelController* level = LevelController::instance.get()) {
    level->Init();
  } else {
    iw::logError("GameController: the chosen level carries no LevelController");
  }
  SelectWeapon();
}

void GameController::GetObjectivesDetail(iw::GameObject& level) {
  const auto* controller = level.getComponent<LevelController>();
  if (UIController* ui = UIController::instance.get(); ui && controller) {
    ui->ShowObjectivePanel(controller->LevelObjectiveString);
  }
}

void GameController::SelectWeapon() {
  if (weaponsUsedinGame.empty()) return;
  // A choice outside the framework's weapons equips its first one.
  if (currentWeaponIndex < 0 || currentWeaponIndex >= static_cast<int>(weaponsUsedinGame.size())) {
    // Unlike the level fallback, this one is not stored; the key keeps its old value.
    currentWeaponIndex = 0;
  }
  // Clearing every flag first leaves at most one listed weapon with haveWeapon set, and none if
  // the chosen entry is empty.
  for (const auto& weapon : weaponsUsedinGame) {
    if (weapon) weapon->haveWeapon = false;
  }
  iw::kit::Weapon* chosen = weaponsUsedinGame[currentWeaponIndex].get();
  if (!chosen) return;
  chosen->haveWeapon = true;
  // The inventory is addressed by the weapon's own weaponNumber, which need not match its place in
  // weaponsUsedinGame.
  if (playerWeaponComponent) playerWeaponComponent->selectWeapon(chosen->weaponNumber);
}

void GameController::SetLevelComplete() {
  LevelController* level = LevelController::instance.get();
  if (!level) {
    iw::logError("GameController: a level completed without a LevelController");
    return;
  }
  // Deaths past the last enemy and a second trigger would win the level again; it pays once.
  if (level->isLevelCompleted) return;
  // Set before the payout: from here on a repeated call returns above, and headShotScored pays
  // later head shots itself.
  level->isLevelCompleted = true;
  currentLevel = GameConfiguration::GetIntegerKeyValue(GameConfiguration::SelectedLevelKey, 0);
  currentCompleteLevel = GameConfiguration::GetIntegerKeyValue(GameConfiguration::CompletedLevelsKey, 0);
  // Winning level 3 with 3 stored writes 4; replaying level 2 with 4 stored changes nothing, so a
  // replay cannot lower the progress.
  if (currentLevel >= currentCompleteLevel) {
    GameConfiguration::SetIntegerKeyValue(GameConfiguration::CompletedLevelsKey, currentLevel + 1);
  }
  // With a level reward of 100, 2 head shots and 5 kills this is 100 + 2 + 10 * 5 + 50 = 202.
  reward = level->levelCompletionReward + headshotCount + kCashPerKill * enemyKilled + kCompletionBonus;
  GameConfiguration::AddIntegerKeyValue(GameConfiguration::CashKey, reward);
  engine().note("level", "complete reward=" + std::to_string(reward));
  schedule(kCompletePanelDelay, [this] { ShowLevelCompletePanel(); });
}

void GameController::headShotScored() {
  headshotCount += 1;
  const LevelController* level = LevelController::instance.get();
  // Before the win only the count grows, and SetLevelComplete pays it in one sum; paying here as
  // well would count the same head shot twice.
  if (!level || !level->isLevelCompleted) return;
  reward += 1;
  GameConfiguration::AddIntegerKeyValue(GameConfiguration::CashKey, 1);
}

void GameController::ShowLevelCompletePanel() {
  if (UIController* ui = UIController::instance.get()) ui->ShowLevelCompletePanel();
}

void GameController::ShowLevelFailedPanel() {
  if (UIController* ui = UIController::instance.get()) ui->ShowLevelFailedPanel();
}
