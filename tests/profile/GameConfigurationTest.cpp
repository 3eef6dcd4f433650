/*
 * Checks the game's settings as they are read and written through the static GameConfiguration
 * functions, and the exact keys under which they land in the engine's preference store. Most tests
 * write on one side and read on the other, so a changed key or default shows up even where setter
 * and getter still agree with each other. The kit's own reader of the shared keys is held to the
 * same results. GameConfiguration has no store passed to it: the fixture's engine has to exist
 * first, and each test gets a new one.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "kit/ProfileKeys.h"
#include "profile/GameConfiguration.h"

namespace {

class GameConfigurationTest : public ::testing::Test {
 protected:
  iw::Engine engine;
  // Bound to the engine's store, so it must stay declared after engine: members are initialised in
  // the order of their declaration.
  iw::PreferenceStore& prefs = engine.prefs();
};

TEST_F(GameConfigurationTest, AFreshInstallReadsTheDefaults) {
  EXPECT_EQ(GameConfiguration::GetTotalCash(), 0);
  EXPECT_EQ(GameConfiguration::GetSelectedMode(), 0);
  EXPECT_EQ(GameConfiguration::GetSelectedEnvironment(), 0);
  EXPECT_EQ(GameConfiguration::GetSelectedTeamMember(), 0);
  // Auto fire is the one setting here that is on by default; a reader that falls back to 0 would
  // turn it off for new players.
  EXPECT_EQ(GameConfiguration::GetAutoFire(), 1);
  EXPECT_EQ(GameConfiguration::GetTargetAssist(), 0);
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue(GameConfiguration::SoundKey, 0), 0);
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue(GameConfiguration::MusicKey, 0), 0);
  EXPECT_EQ(GameConfiguration::GetFloatKeyValue("touchsmooths"), 0.0f);
  EXPECT_EQ(GameConfiguration::levelCount, 20);
  EXPECT_FALSE(GameConfiguration::isFromSplash);
  EXPECT_FALSE(GameConfiguration::isGernadePanelActive);
  EXPECT_TRUE(prefs.entries().empty());  // reading writes nothing
}

TEST_F(GameConfigurationTest, AMissingStringReadsAsOneSpace) {
  // A key that was never written reads as one space, so a caller looking for a missing value has
  // to compare with that space.
  EXPECT_EQ(GameConfiguration::GetStringKeyValue("InfiniteMode"), " ");
  GameConfiguration::SetStringKeyValue("InfiniteMode", "");
  EXPECT_EQ(GameConfiguration::GetStringKeyValue("InfiniteMode"), "");
}

TEST_F(GameConfigurationTest, MapDependentKeysFollowTheSelectedMap) {
  GameConfiguration::SetSelectedEnvironment(2);
  // With one argument the setters take the value and use the selected map, while the getters below
  // take the map. With two arguments the map comes first, so SetSelectedLevel(1, 3) stores level 3
  // for map 1.
  GameConfiguration::SetSelectedLevel(5);
  GameConfiguration::SetCompleteLevel(7);
  // Level keys put the map number in front, as in 2SelectedLevel; the unlock and once keys put it
  // at the end, as in UnlockedEnvironment3.
  EXPECT_EQ(prefs.getInt("2SelectedLevel", -1), 5);
  EXPECT_EQ(prefs.getInt("2Complete_Level", -1), 7);
  GameConfiguration::SetSelectedEnvironment(0);
  // Map 0 has no stored level, so it reads 0 and the 5 stored for map 2 is left alone.
  EXPECT_EQ(GameConfiguration::GetSelectedLevel(), 0);
  EXPECT_EQ(GameConfiguration::GetSelectedLevel(2), 5);
  EXPECT_EQ(GameConfiguration::GetCompleteLevel(2), 7);
  GameConfiguration::SetSelectedLevel(1, 3);
  GameConfiguration::SetUnlockedEnvironment(3, 1);
  GameConfiguration::SetOnceEnvironment(3, 1);
  EXPECT_EQ(prefs.getInt("1SelectedLevel", -1), 3);
  EXPECT_EQ(GameConfiguration::GetUnlockedEnvironment(3), 1);
  EXPECT_EQ(prefs.getInt("UnlockedEnvironment3", -1), 1);
  EXPECT_EQ(prefs.getInt("OnceEnvironment3", -1), 1);
  EXPECT_EQ(GameConfiguration::GetUnlockedEnvironment(12), 0);
  // The map number goes into the key as it is, with no upper limit applied here, and two digits
  // work like one.
  GameConfiguration::SetSelectedEnvironment(12);
  GameConfiguration::SetCompleteLevel(1);
  EXPECT_TRUE(prefs.hasKey("12Complete_Level"));
}

TEST_F(GameConfigurationTest, FirstTimeSetUpRunsOnce) {
  GameConfiguration::SetFirstTimePlay();
  // The fallback of 0 differs from each expected 1, so these reads prove that the values were
  // really written. That matters most for Autoshoot, which GetAutoFire would report as 1 even when
  // absent.
  EXPECT_EQ(prefs.getInt("isPlayedFirstTimeKey", 0), 1);
  EXPECT_EQ(prefs.getInt("0Complete_Level", 0), 1);
  EXPECT_EQ(prefs.getInt("UnlockedEnvironment0", 0), 1);
  EXPECT_EQ(prefs.getInt("OnceEnvironment0", 0), 1);
  EXPECT_EQ(prefs.getInt("Autoshoot", 0), 1);
  EXPECT_EQ(GameConfiguration::GetFirstTimePlay(), 1);

  // Both values differ from what the set-up writes, so a second run that wrote again would change
  // the entries and be caught.
  GameConfiguration::SetAutoFire(0);
  GameConfiguration::SetCompleteLevel(0, 9);
  auto before = prefs.entries();
  GameConfiguration::SetFirstTimePlay();
  EXPECT_EQ(prefs.entries(), before);
}

TEST_F(GameConfigurationTest, TheSelectedModeReadsAsAGameModeAndAnUnknownNumberAsNone) {
  EXPECT_EQ(GameConfiguration::GetGameMode(), GameMode::Waves);  // a fresh install
  const std::pair<int, std::optional<GameMode>> cases[] = {
      {0, GameMode::Waves}, {1, GameMode::Story}, {2, GameMode::TeamBattle}, {3, std::nullopt}, {-1, std::nullopt}};
  for (const auto& [stored, mode] : cases) {
    // Written straight to the store, because the point is how a number with no matching mode, such
    // as 3 or -1, is read back.
    prefs.setInt("SelectMode", stored);
    EXPECT_EQ(GameConfiguration::GetGameMode(), mode) << stored;
  }
  GameConfiguration::SetSelectedMode(GameMode::TeamBattle);
  EXPECT_EQ(prefs.getInt("SelectMode", -1), 2);
}

TEST_F(GameConfigurationTest, TalentKeysAreComposedFromTheKeyFields) {
  // Item 3 gives ItemUnlocked_3 for the unlock and ItemUnlocked_3_LvlNumber_ for the level. The
  // level key starts with the whole unlock key, so a change to KEY_ITEM_UNLOCKED moves both.
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::ItemUnlockedKey(3), 1);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::ItemLevelKey(3), 2);
  EXPECT_EQ(prefs.getInt("ItemUnlocked_3", 0), 1);
  EXPECT_EQ(prefs.getInt("ItemUnlocked_3_LvlNumber_", 0), 2);
}

TEST_F(GameConfigurationTest, KeyFieldsHoldTheirKeys) {
  // These texts are what saved profiles contain: after a change to one, even to its spelling, the
  // value saved under the old key would read as absent. CompletedLevels and Complete_Level are two
  // separate keys.
  const std::pair<const std::string&, const char*> fields[] = {
      {GameConfiguration::CashKey, "Cash"},
      {GameConfiguration::SelectedItemKey, "SelectedItem"},
      {GameConfiguration::SelectedLevelKey, "SelectedLevel"},
      {GameConfiguration::CompletedLevelsKey, "CompletedLevels"},
      {GameConfiguration::CompleteLevelKey, "Complete_Level"},
      {GameConfiguration::SoundKey, "SoundKey"},
      {GameConfiguration::MusicKey, "MusicKey"},
      {GameConfiguration::SelectedEnvironmentKey, "SelectedEnvironment"},
      {GameConfiguration::isPlayedFirstTimeKey, "isPlayedFirstTimeKey"},
      {GameConfiguration::KEY_MODE, "SelectMode"},
      {GameConfiguration::Multiplayer, "Multiplayer_Status"},
      {GameConfiguration::UnlockedEnvironmentKey, "UnlockedEnvironment"},
      {GameConfiguration::OnceEnvironmentKey, "OnceEnvironment"},
      {GameConfiguration::KEY_FREE_CLAIM_1000, "FREE_CLAIM_1000"},
      {GameConfiguration::KEY_GRENADE, "TotalGernades"},
      {GameConfiguration::KEY_MEDIKIT, "TotalMedicKits"},
      {GameConfiguration::KEY_ITEM_UNLOCKED, "ItemUnlocked_"},
      {GameConfiguration::KEY_ITEM_LVL_NUMBER, "_LvlNumber_"},
      {GameConfiguration::KEY_TEAM_MEMBER, "TeamMember"},
      {GameConfiguration::KEY_TUTORIAL, "Tutorial"},
      {GameConfiguration::autoFirePref, "Autoshoot"},
      {GameConfiguration::targetAssistPref, "TargetAssist"},
  };
  for (const auto& [field, key] : fields) EXPECT_EQ(field, key);
}

// The kit reads the keys it shares with the profile under the same names and with the same defaults.
TEST_F(GameConfigurationTest, TheKitAndTheProfileReadSharedKeysAlike) {
  using iw::kit::ProfileKeys;
  // Nothing has been written yet, so these four lines compare the defaults on both sides.
  EXPECT_EQ(ProfileKeys::AutoFire.read(prefs), GameConfiguration::GetAutoFire());
  EXPECT_EQ(ProfileKeys::TargetAssist.read(prefs), GameConfiguration::GetTargetAssist());
  EXPECT_EQ(ProfileKeys::Cash.read(prefs), GameConfiguration::GetTotalCash());
  EXPECT_EQ(ProfileKeys::SelectMode.read(prefs), GameConfiguration::GetSelectedMode());
  // Each new value differs from its default, so a kit key that did not match the profile's would
  // return the default and fail.
  GameConfiguration::SetAutoFire(0);
  GameConfiguration::SetTargetAssist(1);
  GameConfiguration::SetTotalCash(75);
  GameConfiguration::SetSelectedMode(GameMode::TeamBattle);
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::ItemLevelKey(4), 3);
  EXPECT_EQ(ProfileKeys::AutoFire.read(prefs), 0);
  EXPECT_EQ(ProfileKeys::TargetAssist.read(prefs), 1);
  EXPECT_EQ(ProfileKeys::Cash.read(prefs), 75);
  EXPECT_EQ(ProfileKeys::SelectMode.read(prefs), 2);
  // The kit composes the key for item 4 by itself and has to arrive at the same text as
  // ItemLevelKey(4).
  EXPECT_EQ(ProfileKeys::talentLevel(prefs, 4), 3);
}

TEST_F(GameConfigurationTest, TheComponentSurvivesSceneLoadsAndStateIsFreshPerEngine) {
  GameConfiguration::isFromSplash = true;
  iw::GameObject& object = engine.createObject("config");
  object.addComponent<GameConfiguration>();
  engine.createObject("other");
  // Index 0 is labelled Empty but loads the main menu scene, so the object has to survive a real
  // scene change.
  iw::BuildList list({{0, "Empty", engine.dataDir() / "scenes" / "mainmenu.json"}});
  registerGameComponents(iw::ComponentRegistry::global());
  engine.setBuildList(list);
  // The handle turns false if its object is destroyed, which a plain reference could not show.
  iw::Handle<iw::GameObject> handle(&object);
  engine.loadSceneNow(0);
  EXPECT_TRUE(handle);
  EXPECT_EQ(engine.find("other"), nullptr);

  // Constructing an engine is what resets the static flags: the first engine is still alive here,
  // and isFromSplash, set to true above, is false again.
  iw::Engine fresh;
  EXPECT_FALSE(GameConfiguration::isFromSplash);
}

}  // namespace
