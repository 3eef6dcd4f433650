#pragma once
// The one place that names the profile's keys: class-wide key fields, class-wide state and the
// class-wide accessors that compose keys and read or write the preference store. The keys the kit
// shares, with their defaults, come from kit/ProfileKeys.h. One instance lives in the first scene
// and survives every scene load; the accessors work without it.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "kit/GameMode.h"

// The match mode, one type for the kit and the game: waves 0, story 1, team battle 2.
using GameMode = iw::kit::GameMode;

class GameConfiguration : public iw::Behaviour {
 public:
  // Key fields.
  static const std::string CashKey;
  static const std::string SelectedItemKey;
  static const std::string SelectedLevelKey;
  static const std::string CompletedLevelsKey;
  static const std::string CompleteLevelKey;
  static const std::string SoundKey;
  static const std::string MusicKey;
  static const std::string SelectedEnvironmentKey;
  static const std::string isPlayedFirstTimeKey;
  static const std::string KEY_MODE;
  static const std::string Multiplayer;
  static const std::string UnlockedEnvironmentKey;
  static const std::string OnceEnvironmentKey;
  static const std::string KEY_FREE_CLAIM_1000;
  static const std::string KEY_GRENADE;
  static const std::string KEY_MEDIKIT;
  static const std::string KEY_ITEM_UNLOCKED;
  static const std::string KEY_ITEM_LVL_NUMBER;
  static const std::string KEY_TEAM_MEMBER;
  static const std::string KEY_TUTORIAL;
  static const std::string autoFirePref;
  static const std::string targetAssistPref;
  // The touch-look smoothing (a float, three times the settings slider's value).
  static const std::string TouchSmoothKey;
  // The endless run's choice ("Yes" or "No") and the level a story or level-framework match reads.
  static const std::string InfiniteModeKey;
  static const std::string LevelNumKey;
  // The endless run's best scores and whether they were stored once.
  static const std::string OnceKey;
  static const std::string PreviousEnemyKillsKey;
  static const std::string PreviousFlagCapturedKey;
  // Menu screens shown once: the consumables' first visit, the privacy notice; a given rating.
  static const std::string FirstTimeKey;
  static const std::string OnlyOnceKey;
  static const std::string RatedKey;
  // The talents' price step and the combat value they add up to.
  static const std::string PriceIndexKey;
  static const std::string CombatValueKey;
  // The quality tier and the screen resolution the quality adjuster keeps ("GotOriginals": once the
  // original resolution was stored).
  static const std::string QualityLevelKey;
  static const std::string OriginalResolutionWidthKey;
  static const std::string OriginalResolutionHeightKey;
  static const std::string ScreenResolutionWidthKey;
  static const std::string ScreenResolutionHeightKey;
  static const std::string ScreenResolutionCounterKey;
  static const std::string GotOriginalsKey;

  // Class-wide state, fresh in every game process.
  static thread_local int levelCount;
  static thread_local bool isFromSplash;
  static thread_local bool isGernadePanelActive;

  void awake() override;

  // Generic access. Missing keys read as the given default (strings: one space).
  static int GetIntegerKeyValue(const std::string& key, int val);
  static void SetIntegerKeyValue(const std::string& key, int val);
  // Adds `amount` to the integer under `key`, stopping at the ends of the int range.
  static void AddIntegerKeyValue(const std::string& key, int amount);
  static std::string GetStringKeyValue(const std::string& key);
  static void SetStringKeyValue(const std::string& key, const std::string& val);
  static float GetFloatKeyValue(const std::string& key);
  static void SetFloatKeyValue(const std::string& key, float val);

  // Named accessors.
  static int GetTotalCash();
  static void SetTotalCash(int value);
  static int GetSelectedMode();
  static void SetSelectedMode(int index);
  static void SetSelectedMode(GameMode mode) { SetSelectedMode(static_cast<int>(mode)); }
  // The selected mode as every match decision reads it; none when the stored number names no mode.
  static std::optional<GameMode> GetGameMode();
  // Whether the menu chose `mode` (the stored number names it); the menu's one way to ask.
  static bool ChoseMode(GameMode mode) { return IsMode(GetSelectedMode(), mode); }
  // Whether a mode number, as the profile stores it or a mode button passes it, names `mode`.
  static bool IsMode(int number, GameMode mode) { return number == static_cast<int>(mode); }
  static int GetMutiplayerMode();
  static void SetMutiplayerMode(int status);
  // The menu's choice of an endless run (true) or a level-based match (false); none while the
  // profile holds neither.
  static std::optional<bool> GetInfiniteRun();
  static void SetInfiniteRun(bool infinite);
  // The level under "Level_Num" (story cut scenes, the match object, the level framework).
  static int GetLevelNum();
  // What a scene's per-level list is checked for: an entry for every level that key can hold.
  static std::string PerLevelEntry();
  static int GetSelectedEnvironment();
  static void SetSelectedEnvironment(int index);
  static int GetSelectedTeamMember();
  static void SetSelectedTeamMember(int value);
  static int GetTutorialStatus();
  static void SetTutorialStatus(int value);
  static int GetFirstTimePlay();
  static int GetAutoFire();
  static void SetAutoFire(int val);
  static int GetTargetAssist();
  static void SetTargetAssist(int val);

  // Map-dependent accessors; the overloads without a map use the selected map at the moment of the call.
  static int GetSelectedLevel();
  static void SetSelectedLevel(int lvl);
  static int GetSelectedLevel(int Env);
  static void SetSelectedLevel(int Env, int lvl);
  static int GetCompleteLevel();
  static void SetCompleteLevel(int lvl);
  static int GetCompleteLevel(int Env);
  static void SetCompleteLevel(int Env, int lvl);
  static int GetUnlockedEnvironment(int value);
  static void SetUnlockedEnvironment(int Env, int value);
  static void SetOnceEnvironment(int Env, int value);
  // Opens map `Env`: marks it opened and gives it its first level (the map screen does this once a
  // map's threshold is met, a won map's last level for the map it rolls over to).
  static void OpenEnvironment(int Env);

  // Talent keys: "ItemUnlocked_" + t and "ItemUnlocked_" + t + "_LvlNumber_".
  static std::string ItemUnlockedKey(int talent);
  static std::string ItemLevelKey(int talent);

  // First-launch set-up; does nothing once "isPlayedFirstTimeKey" is set.
  static void SetFirstTimePlay();
};
