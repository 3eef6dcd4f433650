#pragma once
// The in-match bookkeeping beside the match object (GameStat, same scene object). Every frame it
// keeps the grenade count of the grenade weapon, its text and the stock in the profile in step (and
// plays a voice line while the grenade button is held), mirrors the remaining and total enemies of
// the running mode into the enemy counter text, and switches the player back to a regular weapon
// once a weapon picked up from the ground has run dry. It also counts head shots for the payout and
// turns a captured flag into a level completion.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "kit/Weapon.h"

class EnemyCounter : public iw::Behaviour {
 public:
  static thread_local iw::Handle<EnemyCounter> instance;

  iw::Handle<iw::kit::Weapon> ak47PickUp_Weapon, scriflePickUp_Weapon;  // the two weapons found on the ground
  iw::Handle<iw::kit::Weapon> gernadeWeaaponBehaviour;                  // its ammunition is the grenade count
  iw::Handle<iw::Text> gernadeLeftText;
  std::vector<int> LevelEnemies;                   // enemies shown, by level number
  iw::Handle<iw::GameObject> captureFlagInicator;  // the hint to capture the flag
  bool isDisableFlagIndicator = false;
  float flagDisableTime = 0.0f;  // seconds of game time the hint stays up
  iw::Handle<iw::GameObject> flagPrefab;
  std::vector<iw::Handle<iw::GameObject>> levelFlags;
  int RemainingEnemies = 0;
  bool CompleteFlag = false;
  iw::Handle<iw::Text> RemainingText;
  int SelectedLevel = 0;  // the integer under "Level_Num" at start
  int totalEnemies = 0;
  int totalGernade = 0;
  bool isMedicKit = false;   // set when the grenade and medikit panel closes
  bool isPickUpGun = false;  // a weapon was picked up from the ground
  int HeadSHotCOunter = 0;   // the player's head shots in this match
  // The low-health warning: the medikit button's animation and its image.
  iw::Handle<iw::Animator> medicKitBtnAnimation;
  iw::Handle<iw::Image> medicKitImage;

  static constexpr float kLowHealth = 45.0f;
  void start() override;
  void update() override;

  // The grenade count, its text and the stock; the voice line while the grenade button is held.
  void ShowGernadeMedicKitPanel();
  // The enemy counter text of the running mode.
  void IsInfiniteMode();
  // Once a ground weapon is empty (nothing loaded, nothing carried), back to a regular weapon.
  void CheckPickUpGunsDetails();
  // The level's flag was captured in a waves match: the level is complete.
  void FlagCaptured();
  // Hides the capture hint after `flagDisableTime` seconds of game time.
  iw::Routine DisbaleFlagIndicator();
  void DisableAllFlags();
  // Starts the medikit button's animation and tints it red below 45 hit points; stops it and
  // tints it white above.
  void CheckPlayerHealth();

  static void reflect(iw::FieldList<EnemyCounter>& f);

 private:
  // Drops an empty ground weapon and takes weapon `fallback` in hand; false while it has rounds.
  bool dropIfEmpty(const iw::Handle<iw::kit::Weapon>& weapon, int fallback);
  void showCount(int first, int second, bool pair);

  bool flagHintShown_ = false;  // the hint came up for the current stretch of no enemies
  // What the two texts show, so they are rebuilt only when it changes.
  int shownGrenades_ = -1;
  int shownFirst_ = -1, shownSecond_ = -1;
  bool shownPair_ = false, shownCountValid_ = false;
};
