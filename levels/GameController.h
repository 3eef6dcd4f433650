#pragma once
// The level framework of a gameplay scene that holds its levels as child objects: it activates the
// level chosen under "SelectedLevel" (1-based), shows its objective, equips the weapon chosen under
// "SelectedItem" (1-based) and, when the level ends in a win, records it and pays its reward.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "kit/Weapon.h"
#include "kit/WeaponInventory.h"

class GameController : public iw::Behaviour {
 public:
  static thread_local iw::Handle<GameController> instance;

  iw::Handle<iw::GameObject> PlayerCharacter;
  std::vector<iw::Handle<iw::GameObject>> Levels;  // each carries a LevelController
  int currentLevel = 0;  // the level's index at set-up; the stored 1-based choice on completion
  iw::Handle<iw::kit::WeaponInventory> playerWeaponComponent;
  std::vector<iw::Handle<iw::kit::Weapon>> weaponsUsedinGame;  // by weapon choice - 1
  int currentWeaponIndex = 0;
  int enemyKilled = 0;
  int headshotCount = 0;
  int reward = 0;
  int isFirstLevelPlayedFirstTime = 0;
  int currentCompleteLevel = 0;

  // Seconds of game time from completion to the complete panel.
  static constexpr double kCompletePanelDelay = 3.0;

  void awake() override;
  void start() override;  // Init
  void onDestroy() override;

  void Init();
  void GetObjectivesDetail(iw::GameObject& level);
  void SelectWeapon();
  // The level is won: recorded under "CompletedLevels", its reward paid, the panel 3 s later. Once.
  void SetLevelComplete();
  // One more head shot. The kit reports a killing head shot after the death, so the last enemy's
  // comes after the level has paid; it is then added to the reward and the cash at once.
  void headShotScored();
  void ShowLevelCompletePanel();
  void ShowLevelFailedPanel();

  static void reflect(iw::FieldList<GameController>& f);
};
