/*
 * Plays the main menu as loaded from its scene file: buttons are found by path and pressed, frames
 * are run, and the outcome is read from labels, the profile and a text transcript of the session.
 * SetUp makes the engine, gives it the scene list and attaches the transcript; a test then calls
 * `openMenu`, and `press` and `toTheShop` carry it from screen to screen. Since a press needs its
 * button on screen, the order of presses must follow the menu's own flow. Object names such as
 * Map1 and Level1 count from 1, while the stored indexes count from 0.
 */
#include <gmock/gmock.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/session/PlaySession.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "frontend/SettingsPanel.h"
#include "game/GameComponents.h"
#include "hud/TopBarGameplay.h"
#include "kit/DailyRewards.h"
#include "kit/ProfileKeys.h"
#include "profile/GameConfiguration.h"
#include "support/Frames.h"

namespace iw::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The committed main menu scene through the real loader on a profile launched once, worked by
// pressing its buttons by their paths, as a player taps them.
class MainMenuSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Types are registered before the engine is made, and the build list is set before a scene is
    // loaded by name. The profile call comes after the engine exists, since it works on that
    // engine's preferences.
    registerGameComponents(ComponentRegistry::global());
    engine = std::make_unique<Engine>(EngineConfig{});
    engine->setBuildList(BuildList::load(engine->dataDir() / "scenes" / "build.json"));
    GameConfiguration::SetFirstTimePlay();
    app::printTranscript(*engine, transcript);
  }

  void openMenu() {
    engine->loadSceneNow("MainMenu");
    // A scene that failed to load is reported here with the loader's message, ahead of the
    // missing-button failures that would follow from it.
    ASSERT_FALSE(engine->lastSceneError()) << *engine->lastSceneError();
    runFor(*engine, 0.1);
  }
  // Gives null for a closed screen as well as for a wrong path, so tests use null to mean "not on
  // screen". A check for null therefore proves something only if the path is spelled right.
  GameObject* shown(const std::string& path) const { return engine->find(path); }
  // Presses a shown, pressable button and lets a frame pass.
  void press(const std::string& path) {
    // The three assertions tell apart a path that is not on screen, an object without a button and
    // a button that refuses the press. They return from this helper only, and they need it to
    // return void.
    GameObject* object = shown(path);
    ASSERT_NE(object, nullptr) << path << " is not on screen";
    Button* button = object->getComponent<Button>();
    ASSERT_NE(button, nullptr) << path;
    ASSERT_TRUE(button->press()) << path << " cannot be pressed";
    engine->tick(kFrameDelta);
  }
  std::string label(const std::string& path) const {
    GameObject* object = shown(path);
    // A missing object or one without text yields a readable placeholder, so a comparison fails
    // with a message and no null is followed.
    return object && object->getComponent<Text>() ? object->getComponent<Text>()->text : "(not shown)";
  }
  // Start, waves, the first map and its first level, Next: the weapon shop.
  void toTheShop() {
    // Map1 and Level1 are map 0 and level 0, which a fresh profile has open, so this route needs
    // no progress stored beforehand.
    press("MenuCanvas/MainMenuPanel/StartButton");
    press("MenuCanvas/ModeSelectionPanel/WavesButton");
    press("MenuCanvas/LevelSelectionPanel/MapPanel/Map1");
    press("MenuCanvas/LevelSelectionPanel/MapPanel/ContinueButton");
    press("MenuCanvas/LevelSelectionPanel/LevelGrid/Level1");
    press("MenuCanvas/LevelSelectionPanel/LevelGrid/NextButton");
    ASSERT_NE(shown(kShop), nullptr);
  }
  int cash() const { return GameConfiguration::GetTotalCash(); }
  // A missing key reads as 0 here. Tests that must prove nothing was written ask the preferences
  // with hasKey.
  int stored(const std::string& key) const { return GameConfiguration::GetIntegerKeyValue(key, 0); }

  static constexpr const char* kShop = "MenuCanvas/WeaponShop";
  std::unique_ptr<Engine> engine;
  std::ostringstream transcript;
};

TEST_F(MainMenuSceneTest, StartModeMapLevelAndNextLeadThroughTheShopIntoTheMap) {
  // Map 1 is stored as unlocked with three opened levels, so Level3, the last of them, can be
  // pressed.
  GameConfiguration::SetCompleteLevel(1, 3);
  GameConfiguration::SetIntegerKeyValue("UnlockedEnvironment1", 1);
  GameConfiguration::SetCompleteLevel(0, 8);  // enough opened levels for map 1
  openMenu();
  press("MenuCanvas/MainMenuPanel/StartButton");
  press("MenuCanvas/ModeSelectionPanel/WavesButton");
  press("MenuCanvas/LevelSelectionPanel/MapPanel/Map2");
  EXPECT_EQ(label("MenuCanvas/LevelSelectionPanel/MapPanel/Heading"), "Depot");
  press("MenuCanvas/LevelSelectionPanel/MapPanel/ContinueButton");
  EXPECT_EQ(label("MenuCanvas/LevelSelectionPanel/LevelGrid/Level3/Caption"), "2-3");
  press("MenuCanvas/LevelSelectionPanel/LevelGrid/Level3");
  press("MenuCanvas/LevelSelectionPanel/LevelGrid/NextButton");
  press("MenuCanvas/WeaponShop/SelectButton");
  press("MenuCanvas/GrenadeMedikitPanel/NextButton");
  // The Map2 button stores environment 1 and Level3 stores level 2, one less than their names.
  EXPECT_EQ(GameConfiguration::GetSelectedEnvironment(), 1);
  EXPECT_EQ(GameConfiguration::GetSelectedLevel(1), 2);
  EXPECT_EQ(GameConfiguration::GetGameMode(), kit::GameMode::Waves);
  runFor(*engine, 2.2);  // the loading screen's two seconds
  EXPECT_EQ(engine->activeScene().name, "Map2");
  for (const char* screen :
       {"MainMenuPanel", "ModeSelectionPanel", "MapPanel", "LevelGrid", "WeaponShop", "GrenadeMedikitPanel"}) {
    // The newline ends the match, so a longer screen name that merely starts with this one does
    // not count.
    EXPECT_THAT(transcript.str(), HasSubstr(std::string("] screen ") + screen + "\n"));
  }
}

TEST_F(MainMenuSceneTest, AFreshProfileFindsTeamBattleLockedAndTheLaterMapsClosed) {
  openMenu();
  press("MenuCanvas/MainMenuPanel/StartButton");
  EXPECT_FALSE(shown("MenuCanvas/ModeSelectionPanel/TeamBattleButton")->getComponent<Button>()->interactable);
  EXPECT_NE(shown("MenuCanvas/ModeSelectionPanel/TeamBattleButton/Lock"), nullptr);
  press("MenuCanvas/ModeSelectionPanel/WavesButton");
  // A closed map can still be chosen and continued from. Its grid then has all 20 levels locked,
  // and no unlock key is written.
  press("MenuCanvas/LevelSelectionPanel/MapPanel/Map3");
  press("MenuCanvas/LevelSelectionPanel/MapPanel/ContinueButton");
  for (int level = 1; level <= 20; ++level) {
    std::string path = "MenuCanvas/LevelSelectionPanel/LevelGrid/Level" + std::to_string(level);
    EXPECT_FALSE(shown(path)->getComponent<Button>()->interactable) << path;
  }
  EXPECT_FALSE(engine->prefs().hasKey("UnlockedEnvironment2"));
}

// Each purchase at exactly the balance leaves 0 and the thing owned.
TEST_F(MainMenuSceneTest, EachShopSellsAtExactlyTheBalance) {
  struct Case {
    const char* what;
    int price;
    // Button paths below the weapon shop, pressed in order. They are empty for the other two
    // cases, which have their own routes in the loop.
    std::vector<std::string> presses;
    std::string key;
    int owned;
  };
  const std::string team = "MenuCanvas/TeamSelectionPanel/";
  const std::string grenades = "MenuCanvas/GrenadeMedikitPanel/";
  const std::vector<Case> cases = {
      {"weapon", 1500, {"Slots/Slot1", "BuyButton"}, "AUTOPISTOL", 1},
      {"squad member", 2500, {}, "Viper", 1},
      {"grenade", 500, {}, "TotalGernades", 2},  // the first visit's gift and the one bought
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Replaces the engine for each case, including the one made before the test began. The
    // transcript is not emptied, but the three prices differ, so an earlier case's line cannot
    // satisfy a later check.
    SetUp();
    openMenu();
    // Set after the menu has opened, so the balance is stated last before the route to the
    // purchase begins.
    GameConfiguration::SetTotalCash(c.price);
    if (c.key == "Viper") {
      press("MenuCanvas/MainMenuPanel/TeamButton");
      press(team + "Members/Member1");
      EXPECT_EQ(label(team + "Price"), "2500");
      press(team + "BuyButton");
      EXPECT_NE(shown(team + "SelectButton"), nullptr);
    } else {
      toTheShop();
      if (c.key == "TotalGernades") {
        // The grenade panel comes after the weapon shop, so a weapon is selected first to get
        // there.
        press(std::string(kShop) + "/SelectButton");
        press(grenades + "BuyButton");
      }
      for (const std::string& p : c.presses) press(std::string(kShop) + "/" + p);
    }
    EXPECT_EQ(cash(), 0);
    EXPECT_EQ(stored(c.key), c.owned);
    // For the weapon this looks for "price=1500 cash=1500->0", which ties the price to the balance
    // before and after.
    EXPECT_THAT(transcript.str(),
                HasSubstr("price=" + std::to_string(c.price) + " cash=" + std::to_string(c.price) + "->0\n"));
  }
}

TEST_F(MainMenuSceneTest, ATalentUpgradeAtExactlyItsPriceRaisesOneTalent) {
  openMenu();
  GameConfiguration::SetTotalCash(500);
  press("MenuCanvas/MainMenuPanel/TalentsButton");
  EXPECT_EQ(label("MenuCanvas/TalentsPanel/Price"), "500");
  press("MenuCanvas/TalentsPanel/UpgradeButton");
  // The result is read after the roulette has had time to finish.
  runFor(*engine, 2.2);  // the roulette
  EXPECT_EQ(cash(), 0);
  EXPECT_EQ(label("MenuCanvas/TalentsPanel/Price"), "900");
  EXPECT_THAT(transcript.str(), HasSubstr("] bought TalentUpgrade price=500 cash=500->0\n"));
  // The talent's name is left out of the match, so the test holds whichever talent the roulette
  // lands on.
  EXPECT_THAT(transcript.str(), HasSubstr(" level 1\n"));
  EXPECT_THAT(transcript.str(), HasSubstr("] talent "));
  press("MenuCanvas/TalentsPanel/CloseRow/Close");
  EXPECT_EQ(shown("MenuCanvas/TalentsPanel"), nullptr);
}

TEST_F(MainMenuSceneTest, TooLittleCashOpensTheCoinBundlesAndStoresNothing) {
  openMenu();
  // One short of the 1500 the weapon costs.
  GameConfiguration::SetTotalCash(1499);
  toTheShop();
  press(std::string(kShop) + "/Slots/Slot1");
  press(std::string(kShop) + "/BuyButton");
  EXPECT_NE(shown("CashBundles/CashBundleScreen"), nullptr);
  EXPECT_EQ(cash(), 1499);
  EXPECT_FALSE(engine->prefs().hasKey("AUTOPISTOL"));
  press("CashBundles/CashBundleScreen/ClaimFreeButton");
  // 1499 + 1000 = 2499: the free claim is added to an untouched balance, and the refused purchase
  // is not completed by it.
  EXPECT_EQ(cash(), 2499);
  EXPECT_THAT(transcript.str(), HasSubstr("] claimed FreeCash 1000\n"));
  EXPECT_FALSE(shown("CashBundles/CashBundleScreen/ClaimFreeButton")->getComponent<Button>()->interactable);
}

TEST_F(MainMenuSceneTest, ChoosingAWeaponStoresItForTheMatchAndEachMenuLoadStartsFromOne) {
  GameConfiguration::SetIntegerKeyValue("SCRIFLE", 1);
  // The second pass reloads the menu on the same profile, where the first pass left SelectedGun at
  // 2. Reading 1 again shows that loading the menu resets the choice.
  for (int load = 0; load < 2; ++load) {
    openMenu();
    toTheShop();
    EXPECT_EQ(kit::ProfileKeys::SelectedGun.read(engine->prefs()), 1) << "load " << load;
    press(std::string(kShop) + "/Slots/Slot2");
    EXPECT_EQ(label(std::string(kShop) + "/Price"), "Owned");
    press(std::string(kShop) + "/SelectButton");
    EXPECT_EQ(kit::ProfileKeys::SelectedGun.read(engine->prefs()), 2);
    // The same choice is stored twice with different bases: SelectedGun holds 2 and SelectedItem
    // holds 3.
    EXPECT_EQ(stored("SelectedItem"), 3);
  }
}

TEST_F(MainMenuSceneTest, TheTopBarSettingsAndBundlesAreMadeOnceAndOutliveTheMenu) {
  openMenu();
  // Raw pointers are kept for comparison: equal addresses after the second load show that the same
  // objects survived it.
  TopBarGameplay* bar = TopBarGameplay::Instance().get();
  SettingsPanel* settings = SettingsPanel::Instance().get();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(shown("Settings"), nullptr);  // made shown to register, closed at once, and not noted
  EXPECT_THAT(transcript.str(), Not(HasSubstr("screen Settings")));
  openMenu();
  EXPECT_EQ(TopBarGameplay::Instance().get(), bar);
  EXPECT_EQ(SettingsPanel::Instance().get(), settings);
  int bars = 0;
  // Counting the roots catches a second bar that a reload might add beside the registered one,
  // which the pointer check would miss.
  for (Transform* root : engine->rootTransforms()) bars += root->gameObject().name() == "TopBar" ? 1 : 0;
  EXPECT_EQ(bars, 1);

  // The settings dialog keeps the menu's background cameras off while it is open.
  auto camera = [this] { return shown("BackgroundCamera1")->getComponent<Camera>(); };
  // The camera is looked up afresh at each check. Its object stays on screen while the dialog is
  // open; it is the component that is disabled, so the lookup still finds it.
  EXPECT_TRUE(camera()->enabled());
  press("MenuCanvas/MainMenuPanel/SettingsButton");
  runFor(*engine, 0.2);
  EXPECT_FALSE(camera()->enabled());
  press("Settings/Close");
  runFor(*engine, 0.1);
  EXPECT_TRUE(camera()->enabled());
  EXPECT_THAT(transcript.str(), HasSubstr("] screen Settings\n"));
}

TEST_F(MainMenuSceneTest, TheDailyRewardDialogShowsSevenDaysAndPaysTodaysOnce) {
  // A fixed day number, set before the menu opens, keeps opening and claiming on the same day even
  // if the real date changes during the run.
  kit::DailyRewards::calendarDay = [] { return 20000L; };
  openMenu();
  // Starting from 0 makes the balance after the claim equal to the day's reward, 250.
  GameConfiguration::SetTotalCash(0);
  press("MenuCanvas/MainMenuPanel/DailyRewardButton");
  const std::string dialog = "MenuCanvas/DailyRewardPanel/DailyRewardDialog/";
  EXPECT_EQ(label(dialog + "Day1"), "Day 1: 250 Cash");
  EXPECT_EQ(label(dialog + "Day7"), "Day 7: 3000 Cash");
  press(dialog + "ClaimButton");
  EXPECT_EQ(cash(), 250);
  EXPECT_EQ(label(dialog + "Day1"), "Day 1: 250 Cash (claimed)");
  EXPECT_FALSE(shown(dialog + "ClaimButton")->getComponent<Button>()->interactable);
  // The top bar lies outside the menu's canvas and must show the new balance without a reload.
  EXPECT_EQ(label("TopBar/Bar/Cash"), "250");
  press(dialog + "Close");
  EXPECT_EQ(shown("MenuCanvas/DailyRewardPanel"), nullptr);
  EXPECT_THAT(transcript.str(), HasSubstr("] claimed DailyReward_Day_1 250\n"));
}

}  // namespace
}  // namespace iw::test
