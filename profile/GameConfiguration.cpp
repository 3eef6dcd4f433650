/*
 * Turns named profile settings into reads and writes of the current engine's preference store. The
 * named accessors pick a key and a default, then go through the generic typed ones, which fetch
 * the store afresh on each call, so no profile value is cached here. Settings kept per map get a
 * key composed from the map number, and the overloads without a map first read the selected one.
 * Opening a map and the first-launch set-up write several keys in turn through the same setters.
 */
#include "profile/GameConfiguration.h"

#include "engine/core/ClassState.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/ProfileKeys.h"

using iw::kit::ProfileKeys;

// Names taken from ProfileKeys keep the game and the kit on the same entries. These strings are
// what a saved profile holds, so changing one makes values already stored under it read as
// missing. ProfileValueRules spells many of them out again in its own table, and a ruled key
// renamed only here would lose its type and range check.
const std::string GameConfiguration::CashKey{ProfileKeys::Cash.name};
const std::string GameConfiguration::SelectedItemKey = "SelectedItem";
const std::string GameConfiguration::SelectedLevelKey = "SelectedLevel";
const std::string GameConfiguration::CompletedLevelsKey = "CompletedLevels";
const std::string GameConfiguration::CompleteLevelKey = "Complete_Level";
const std::string GameConfiguration::SoundKey{ProfileKeys::Sound.name};
const std::string GameConfiguration::MusicKey = "MusicKey";
const std::string GameConfiguration::SelectedEnvironmentKey = "SelectedEnvironment";
const std::string GameConfiguration::isPlayedFirstTimeKey = "isPlayedFirstTimeKey";
const std::string GameConfiguration::KEY_MODE{ProfileKeys::SelectMode.name};
const std::string GameConfiguration::Multiplayer = "Multiplayer_Status";
const std::string GameConfiguration::UnlockedEnvironmentKey = "UnlockedEnvironment";
const std::string GameConfiguration::OnceEnvironmentKey = "OnceEnvironment";
const std::string GameConfiguration::KEY_FREE_CLAIM_1000 = "FREE_CLAIM_1000";
const std::string GameConfiguration::KEY_GRENADE{ProfileKeys::TotalGrenades.name};
const std::string GameConfiguration::KEY_MEDIKIT = "TotalMedicKits";
// A prefix here and a suffix on the next line, not whole keys; ItemUnlockedKey() and
// ItemLevelKey() give the complete ones.
const std::string GameConfiguration::KEY_ITEM_UNLOCKED{ProfileKeys::kTalentUnlockedPrefix};
const std::string GameConfiguration::KEY_ITEM_LVL_NUMBER{ProfileKeys::kTalentLevelSuffix};
const std::string GameConfiguration::KEY_TEAM_MEMBER = "TeamMember";
const std::string GameConfiguration::KEY_TUTORIAL = "Tutorial";
const std::string GameConfiguration::autoFirePref{ProfileKeys::AutoFire.name};
const std::string GameConfiguration::targetAssistPref{ProfileKeys::TargetAssist.name};
const std::string GameConfiguration::TouchSmoothKey = "touchsmooths";
const std::string GameConfiguration::InfiniteModeKey = "InfiniteMode";
const std::string GameConfiguration::LevelNumKey = "Level_Num";
const std::string GameConfiguration::OnceKey = "Once";
const std::string GameConfiguration::PreviousEnemyKillsKey = "PreviousEnemyKills";
const std::string GameConfiguration::PreviousFlagCapturedKey = "PreviousFlagCaptured";
const std::string GameConfiguration::FirstTimeKey = "FirstTime";
const std::string GameConfiguration::OnlyOnceKey = "OnlyOnce";
const std::string GameConfiguration::RatedKey = "rated";
const std::string GameConfiguration::PriceIndexKey = "PriceIndex";
const std::string GameConfiguration::CombatValueKey = "CombatValue";
const std::string GameConfiguration::QualityLevelKey = "QualityLevel";
const std::string GameConfiguration::OriginalResolutionWidthKey = "OriginalResolutionWidth";
const std::string GameConfiguration::OriginalResolutionHeightKey = "OriginalResolutionHeight";
const std::string GameConfiguration::ScreenResolutionWidthKey = "ScreenResolutionWidth";
const std::string GameConfiguration::ScreenResolutionHeightKey = "ScreenResolutionHeight";
const std::string GameConfiguration::ScreenResolutionCounterKey = "ScreenResolutionCounter";
const std::string GameConfiguration::GotOriginalsKey = "GotOriginals";

thread_local int GameConfiguration::levelCount = 20;
thread_local bool GameConfiguration::isFromSplash = false;
thread_local bool GameConfiguration::isGernadePanelActive = false;

namespace {
// Puts back the same values as the initialisers above, so the two lists must change together. The
// constant exists only to make the registration run during static initialisation.
const bool kReset = iw::registerClassStateReset([] {
  GameConfiguration::levelCount = 20;
  GameConfiguration::isFromSplash = false;
  GameConfiguration::isGernadePanelActive = false;
});

// Asks for the current engine on each call instead of keeping a reference, so there must be one
// whenever an accessor runs.
iw::PreferenceStore& store() { return iw::Engine::current().prefs(); }

// The number goes first here but last in keyWithMap(): map 2 gives "2SelectedLevel" and
// "UnlockedEnvironment2". ProfileValueRules recognises the composed keys in just these orders.
std::string mapKey(int map, const std::string& suffix) { return std::to_string(map) + suffix; }
std::string keyWithMap(const std::string& prefix, int map) { return prefix + std::to_string(map); }
}  // namespace

void GameConfiguration::awake() { engine().markSurviveSceneLoads(gameObject()); }

int GameConfiguration::GetIntegerKeyValue(const std::string& key, int val) { return store().getInt(key, val); }
void GameConfiguration::SetIntegerKeyValue(const std::string& key, int val) { store().setInt(key, val); }
void GameConfiguration::AddIntegerKeyValue(const std::string& key, int amount) { store().addInt(key, amount); }
std::string GameConfiguration::GetStringKeyValue(const std::string& key) { return store().getString(key, " "); }
void GameConfiguration::SetStringKeyValue(const std::string& key, const std::string& val) {
  store().setString(key, val);
}
float GameConfiguration::GetFloatKeyValue(const std::string& key) { return store().getFloat(key, 0.0f); }
void GameConfiguration::SetFloatKeyValue(const std::string& key, float val) { store().setFloat(key, val); }

int GameConfiguration::GetTotalCash() { return GetIntegerKeyValue(CashKey, ProfileKeys::Cash.fallback); }
void GameConfiguration::SetTotalCash(int value) { SetIntegerKeyValue(CashKey, value); }
int GameConfiguration::GetSelectedMode() { return GetIntegerKeyValue(KEY_MODE, ProfileKeys::SelectMode.fallback); }
void GameConfiguration::SetSelectedMode(int index) { SetIntegerKeyValue(KEY_MODE, index); }
// Compares the stored number with each listed mode instead of casting it, so 1 gives Story while 7
// gives no mode rather than an enum value without a name. A mode added to the enum has to join
// this list, or it reads as none.
std::optional<GameMode> GameConfiguration::GetGameMode() {
  const int stored = GetSelectedMode();
  for (GameMode mode : {GameMode::Waves, GameMode::Story, GameMode::TeamBattle}) {
    if (IsMode(stored, mode)) return mode;
  }
  return std::nullopt;
}
int GameConfiguration::GetMutiplayerMode() { return GetIntegerKeyValue(Multiplayer, 0); }
void GameConfiguration::SetMutiplayerMode(int status) { SetIntegerKeyValue(Multiplayer, status); }
// A missing key reads as one space, which matches neither word, so an unset profile gives no
// choice. The comparison is exact: "yes" counts as no choice too.
std::optional<bool> GameConfiguration::GetInfiniteRun() {
  const std::string stored = GetStringKeyValue(InfiniteModeKey);
  if (stored == "Yes") return true;
  if (stored == "No") return false;
  return std::nullopt;
}
void GameConfiguration::SetInfiniteRun(bool infinite) { SetStringKeyValue(InfiniteModeKey, infinite ? "Yes" : "No"); }
int GameConfiguration::GetLevelNum() { return GetIntegerKeyValue(LevelNumKey, 0); }
std::string GameConfiguration::PerLevelEntry() { return "the entry of the level under \"" + LevelNumKey + "\""; }
int GameConfiguration::GetSelectedEnvironment() { return GetIntegerKeyValue(SelectedEnvironmentKey, 0); }
void GameConfiguration::SetSelectedEnvironment(int index) { SetIntegerKeyValue(SelectedEnvironmentKey, index); }
int GameConfiguration::GetSelectedTeamMember() { return GetIntegerKeyValue(KEY_TEAM_MEMBER, 0); }
void GameConfiguration::SetSelectedTeamMember(int value) { SetIntegerKeyValue(KEY_TEAM_MEMBER, value); }
int GameConfiguration::GetTutorialStatus() { return GetIntegerKeyValue(KEY_TUTORIAL, 0); }
void GameConfiguration::SetTutorialStatus(int value) { SetIntegerKeyValue(KEY_TUTORIAL, value); }
int GameConfiguration::GetFirstTimePlay() { return GetIntegerKeyValue(isPlayedFirstTimeKey, 0); }
int GameConfiguration::GetAutoFire() { return GetIntegerKeyValue(autoFirePref, ProfileKeys::AutoFire.fallback); }
void GameConfiguration::SetAutoFire(int val) { SetIntegerKeyValue(autoFirePref, val); }
int GameConfiguration::GetTargetAssist() {
  return GetIntegerKeyValue(targetAssistPref, ProfileKeys::TargetAssist.fallback);
}
void GameConfiguration::SetTargetAssist(int val) { SetIntegerKeyValue(targetAssistPref, val); }

// Makes two reads: the selected map, then that map's own key. With map 2 selected it returns what
// "2SelectedLevel" holds, so switch maps before calling the overloads without a map, not after.
int GameConfiguration::GetSelectedLevel() { return GetSelectedLevel(GetSelectedEnvironment()); }
void GameConfiguration::SetSelectedLevel(int lvl) { SetSelectedLevel(GetSelectedEnvironment(), lvl); }
// A single argument means the map in this getter but the level in SetSelectedLevel(int); the
// complete-level pair below differs in the same way.
int GameConfiguration::GetSelectedLevel(int Env) { return GetIntegerKeyValue(mapKey(Env, SelectedLevelKey), 0); }
void GameConfiguration::SetSelectedLevel(int Env, int lvl) { SetIntegerKeyValue(mapKey(Env, SelectedLevelKey), lvl); }
int GameConfiguration::GetCompleteLevel() { return GetCompleteLevel(GetSelectedEnvironment()); }
void GameConfiguration::SetCompleteLevel(int lvl) { SetCompleteLevel(GetSelectedEnvironment(), lvl); }
int GameConfiguration::GetCompleteLevel(int Env) { return GetIntegerKeyValue(mapKey(Env, CompleteLevelKey), 0); }
void GameConfiguration::SetCompleteLevel(int Env, int lvl) { SetIntegerKeyValue(mapKey(Env, CompleteLevelKey), lvl); }
// The parameter is the map number, despite its name; a map with nothing stored reads as 0.
int GameConfiguration::GetUnlockedEnvironment(int value) {
  return GetIntegerKeyValue(keyWithMap(UnlockedEnvironmentKey, value), 0);
}
void GameConfiguration::SetUnlockedEnvironment(int Env, int value) {
  SetIntegerKeyValue(keyWithMap(UnlockedEnvironmentKey, Env), value);
}
void GameConfiguration::SetOnceEnvironment(int Env, int value) {
  SetIntegerKeyValue(keyWithMap(OnceEnvironmentKey, Env), value);
}

// The level is written without looking at the old one: a map whose complete level is 7 goes back
// to 1. Call this only for a map that is being opened for the first time.
void GameConfiguration::OpenEnvironment(int Env) {
  SetUnlockedEnvironment(Env, 1);
  SetOnceEnvironment(Env, 1);
  SetCompleteLevel(Env, 1);
}

std::string GameConfiguration::ItemUnlockedKey(int talent) { return ProfileKeys::talentUnlockedKey(talent); }
std::string GameConfiguration::ItemLevelKey(int talent) { return ProfileKeys::talentLevelKey(talent); }

// The guard matters because the writes below are unconditional: a second run would put map 0's
// complete level back to 1 and turn auto fire on again over the player's own choice.
void GameConfiguration::SetFirstTimePlay() {
  if (GetFirstTimePlay() != 0) return;
  SetIntegerKeyValue(isPlayedFirstTimeKey, 1);
  SetCompleteLevel(0, 1);
  SetUnlockedEnvironment(0, 1);
  SetOnceEnvironment(0, 1);
  SetAutoFire(1);
}
