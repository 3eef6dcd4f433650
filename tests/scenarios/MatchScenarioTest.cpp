#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/DataAssets.h"
#include "kit/Weapon.h"
#include "kit/WeaponInventory.h"
#include "profile/GameConfiguration.h"
#include "profile/WeaponsData.h"
#include "scenarios/MatchScenarioFixture.h"

namespace iw::test {
namespace {

TEST_F(MatchScenarioTest, TheBotWinsAnEarlyWavesLevelAndTheProfileMovesOn) {
  GameConfiguration::SetCompleteLevel(0, 3);
  auto r = result(play({.mode = kit::GameMode::Waves, .map = 0, .level = 2, .matches = 1}));
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r["mode"], "waves");
  EXPECT_EQ(r["outcome"], "complete");
  EXPECT_EQ(r["reason"], "-");
  // All six down, or the flag taken once half of them are (the bot makes for it then, none in view);
  // the companion takes some of them.
  EXPECT_GE(number(r, "kills"), 1);
  EXPECT_LE(number(r, "kills"), 6);
  EXPECT_EQ(number(r, "payout"), number(r, "kills") * 200 + 50 * number(r, "headshots"));
  expectPaidOnce(r);
  EXPECT_EQ(GameConfiguration::GetCompleteLevel(0), 4);
  EXPECT_EQ(GameConfiguration::GetSelectedLevel(0), 3);
  EXPECT_EQ(GameConfiguration::GetTotalCash(), cashAfter(r));
}

TEST_F(MatchScenarioTest, AWavesLevelIsLostWhenItsTimeRunsOut) {
  openLevels(3, 20);
  auto r = result(play({.mode = kit::GameMode::Waves, .map = 3, .level = 19, .matches = 1}, [](MyNPCWaveManager& m) {
    m.min = 0.0f;
    m.sec = 12.0f;
  }));
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r["outcome"], "failed");
  EXPECT_EQ(r["reason"], "time");
  expectPaidOnce(r);
  EXPECT_EQ(GameConfiguration::GetCompleteLevel(3), 20);  // nothing advances
  EXPECT_EQ(GameConfiguration::GetSelectedLevel(3), 19);
}

TEST_F(MatchScenarioTest, ATeamBattleWonOnPointsPaysOnceAndSelectsTheNextMap) {
  // The player's team wins some six battles in ten, fewer with the free pistol: a player who has the
  // cash for a better weapon, on the first seed on which it wins this one.
  auto r = result(playUntil({.mode = kit::GameMode::TeamBattle, .map = 1, .level = {}, .matches = 1},
                            outcomeIs("victory"), "MainMenu", [] {
                              openLevels(0, 5);
                              GameConfiguration::SetIntegerKeyValue(GameConfiguration::CashKey, 12000);
                            }));
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r["mode"], "team");
  EXPECT_EQ(r["outcome"], "victory");
  EXPECT_EQ(number(r, "myPoints"), 30);
  EXPECT_LT(number(r, "oponentsPoints"), 30);
  EXPECT_EQ(number(r, "payout"), 30 * 200 + 50 * number(r, "headshots"));
  expectPaidOnce(r);
  EXPECT_EQ(GameConfiguration::GetSelectedEnvironment(), 2);
}

TEST_F(MatchScenarioTest, ATeamBattleDecidedOnTimePaysOnce) {
  openLevels(0, 5);
  auto r =
      result(play({.mode = kit::GameMode::TeamBattle, .map = 0, .level = {}, .matches = 1}, [](MyNPCWaveManager& m) {
        m.min = 0.0f;
        m.sec = 15.0f;
      }));
  ASSERT_FALSE(r.empty());
  EXPECT_LT(number(r, "myPoints"), 30);
  EXPECT_EQ(r["outcome"], number(r, "myPoints") > number(r, "oponentsPoints") ? "victory" : "defeat");
  // A battle lost on time says so (the result panel's button would give its own reason after).
  if (r["outcome"] == "defeat") {
    EXPECT_EQ(r["reason"], "Time");
  }
  expectPaidOnce(r);
}

TEST_F(MatchScenarioTest, ABotThatCannotEndAMatchGivesUpInsteadOfPlayingForEver) {
  std::string transcript =
      play({.mode = kit::GameMode::Waves, .map = 0, .level = 0, .matches = 1}, [](MyNPCWaveManager& m) {
        m.typesOfNPC.clear();  // nobody to fight, and a timer longer than the bot's patience
        m.min = 100.0f;
      });
  // play() also expects a quit request, so giving up has to end the run as well as print this
  // line.
  EXPECT_NE(transcript.find("] bot gave up: the match has not ended after 20 minutes\n"), std::string::npos);
  EXPECT_EQ(transcript.find("result "), std::string::npos);
}

TEST_F(MatchScenarioTest, AWavesMatchWonByAKillEndsInTheFinishingShotsSlowMotion) {
  // Without a flag on the map: the bot, which makes for the flag once half the enemies are down and
  // none is in view, has to win this one by its kills.
  std::string transcript =
      play({.mode = kit::GameMode::Waves, .map = 0, .level = 0, .matches = 1}, [this](MyNPCWaveManager&) {
        if (GameObject* flag = engine->findWithTag("Flag")) flag->setActive(false);
      });
  ASSERT_EQ(result(transcript)["outcome"], "complete") << transcript;
  ASSERT_EQ(transcript.find("] flag captured\n"), std::string::npos) << "won by the flag:\n" << transcript;
  // Each line without its time stamp.
  std::vector<std::string> lines;
  std::istringstream in(transcript);
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(line.find("] ") + 2));
  auto lastDeath = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
    return line.starts_with("death ") && line.ends_with(" side=2");
  });
  ASSERT_NE(lastDeath, lines.rend());
  auto isTimeScale = [](const std::string& line) { return line.starts_with("time scale "); };
  auto before = std::find_if(lastDeath, lines.rend(), isTimeScale);
  auto after = std::find_if(lastDeath.base(), lines.end(), isTimeScale);
  ASSERT_NE(before, lines.rend());
  ASSERT_NE(after, lines.end());
  EXPECT_EQ(*before, "time scale 0.1") << transcript;
  EXPECT_EQ(*after, "time scale 1") << transcript;
}

// After every physics step of whole matches on every map and along the story route, no character's
// capsule is inside level geometry (by more than a millimetre of rounding).
TEST_F(MatchScenarioTest, NoCharacterEverStandsInsideLevelGeometry) {
  std::vector<app::BotOptions> matches;
  matches.reserve(4);
  for (int map = 0; map < 4; ++map) {
    matches.push_back({.mode = kit::GameMode::Waves, .map = map, .level = 0, .matches = 1});
  }
  matches.push_back({.mode = kit::GameMode::Story, .map = {}, .level = {}, .matches = 1});
  for (std::uint64_t seed : {1u, 21u}) {
    for (const app::BotOptions& options : matches) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << (options.map ? "map " : "story ")
                                      << options.map.value_or(0));
      start(seed);
      if (options.map) openLevels(*options.map, 20);
      int steps = 0, inside = 0;
      std::string first;
      engine->addPhysicsStep([&](float) {
        ++steps;
        PhysicsWorld& world = PhysicsWorld::of(*engine);
        for (Transform* root : engine->rootTransforms()) {
          for (CharacterController* character : root->gameObject().getComponentsInChildren<CharacterController>()) {
            Shape capsule = character->worldShape();
            world.forEachLevelCollider([&](const Shape& level) {
              float depth = capsule.separation(level).distance;
              if (depth >= -1e-3f) return;
              Vector3 at = character->transform().position();
              if (inside++ == 0) {
                first = fmt::format("{} at ({:.2f}, {:.2f}, {:.2f}) by {:.3f} m, step {}",
                                    character->gameObject().path(), at.x, at.y, at.z, -depth, steps);
              }
            });
          }
        }
      });
      std::string transcript = play(options);
      ASSERT_FALSE(result(transcript).empty()) << transcript;
      EXPECT_GT(steps, 100);
      EXPECT_EQ(inside, 0) << "first " << first;
    }
  }
}

TEST_F(MatchScenarioTest, MatchesFollowOneAnotherFromTheResultPanel) {
  std::string transcript = play({.mode = kit::GameMode::Waves, .map = 0, .level = 0, .matches = 3});
  // Only completed matches fit the pattern, so a lost one would be absent from the list and the
  // comparison below would fail.
  std::regex levels(R"(result mode=waves map=0 level=(\d+) outcome=complete)");
  std::vector<int> played;
  for (auto it = std::sregex_iterator(transcript.begin(), transcript.end(), levels); it != std::sregex_iterator();
       ++it) {
    played.push_back(std::stoi((*it)[1]));
  }
  EXPECT_EQ(played, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace iw::test

namespace iw::test {
namespace {

// A player who bought two medikits and two more weapons plays a late waves level.
TEST_F(MatchScenarioTest, TheBotTakesPickupsUsesMedikitsSwitchesWeaponsAndCapturesTheFlag) {
  // The flag sits behind the centre's cover; the bot makes for it once half the enemies are down and
  // none is in view, and holds it while the last ones come. A hard level of the last map (level 13;
  // the last levels are meant to be lost more often than won).
  // The first seed on which it does all of that.
  auto everything = [](const std::string& transcript) {
    return result(transcript)["outcome"] == "complete" && transcript.find("] flag captured\n") != std::string::npos &&
           transcript.find("] medikit used\n") != std::string::npos &&
           transcript.find("] pickup ") != std::string::npos;
  };
  std::string transcript =
      playUntil({.mode = kit::GameMode::Waves, .map = 3, .level = 13, .matches = 1}, everything, "MainMenu", [] {
        GameConfiguration::SetIntegerKeyValue(GameConfiguration::KEY_MEDIKIT, 2);
        GameConfiguration::SetIntegerKeyValue("AUTOPISTOL", 1);
        GameConfiguration::SetIntegerKeyValue("SCRIFLE", 1);
        openLevels(3, 20);
      });
  // It takes the best weapon it owns into the match, and switches from the panel once that runs dry.
  EXPECT_EQ(result(transcript)["weapon"], "2");
  std::smatch switched;
  ASSERT_TRUE(std::regex_search(transcript, switched, std::regex(R"(\] weapon (\d+)\n)"))) << transcript;
  EXPECT_NE(switched[1], "2");
  for (const char* line : {"] pickup ", "] medikit used\n", "] flag captured\n"}) {
    EXPECT_NE(transcript.find(line), std::string::npos) << line << " in\n" << transcript;
  }
  auto r = result(transcript);
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r["outcome"], "complete");
  expectPaidOnce(r);
  // Two bought and the grenade screen's first-visit gift: each one used leaves the stock, each medikit
  // picked up joins it.
  auto count = [&](const std::string& line) {
    std::size_t n = 0;
    for (std::size_t at = transcript.find(line); at != std::string::npos; at = transcript.find(line, at + 1)) ++n;
    return static_cast<int>(n);
  };
  EXPECT_EQ(GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_MEDIKIT, 0),
            3 - count("] medikit used\n") + count("] pickup medikit\n"));
}

// The bot notices on the HUD that the gun it took in is empty and changes it from the weapon panel
// for another it owns at once, long before its one planned change; then fights on with it.
TEST_F(MatchScenarioTest, ABotWithAnEmptyGunChangesToAnotherWeaponItOwns) {
  GameConfiguration::SetIntegerKeyValue("AUTOPISTOL", 1);
  GameConfiguration::SetIntegerKeyValue("SCRIFLE", 1);
  std::string transcript =
      play({.mode = kit::GameMode::Waves, .map = 0, .level = 0, .matches = 1}, [this](MyNPCWaveManager&) {
        auto* inventory = engine->find("Player")->getComponent<kit::WeaponInventory>();
        kit::Weapon* rifle = inventory->weapon(2);
        ASSERT_NE(rifle, nullptr);
        rifle->ammo = rifle->maxAmmo = rifle->bulletsLeft = 0;
      });
  EXPECT_EQ(result(transcript)["weapon"], "2") << "the best it owns, emptied";
  std::smatch loaded, switched;
  ASSERT_TRUE(std::regex_search(transcript, loaded, std::regex(R"(\[([0-9.]+)\] scene Map1)")));
  ASSERT_TRUE(std::regex_search(transcript, switched, std::regex(R"(\[([0-9.]+)\] weapon (\d+)\n)"))) << transcript;
  EXPECT_NE(switched[2], "2");
  EXPECT_LT(std::stod(switched[1]) - std::stod(loaded[1]), 15.0) << "seconds into the match";
  EXPECT_GT(number(result(transcript), "kills"), 0) << transcript;
}

// On its look at the weapon panel half a minute in, the bot keeps the best weapon it owns in hand,
// and takes a dearer one only when it has come to own one since the match began.
TEST_F(MatchScenarioTest, TheBotFightsWithTheDearestWeaponItOwns) {
  struct Case {
    const char* ownedInMatch;  // the profile key of a weapon given once the match has begun, or none
    std::vector<std::string> switches;
  };
  for (const Case& c : {Case{nullptr, {}}, Case{"CARBINE", {"3"}}}) {
    SCOPED_TRACE(c.ownedInMatch ? c.ownedInMatch : "nothing given");
    start(1);
    GameConfiguration::SetIntegerKeyValue("AUTOPISTOL", 1);
    GameConfiguration::SetIntegerKeyValue("SCRIFLE", 1);
    std::string transcript =
        play({.mode = kit::GameMode::Waves, .map = 0, .level = 0, .matches = 1}, [&](MyNPCWaveManager&) {
          if (c.ownedInMatch) GameConfiguration::SetIntegerKeyValue(c.ownedInMatch, 1);
        });
    EXPECT_EQ(result(transcript)["weapon"], "2") << "the best it owned at the shop";
    std::regex switched(R"(\] weapon (\d+)\n)");
    std::vector<std::string> switches;
    for (auto it = std::sregex_iterator(transcript.begin(), transcript.end(), switched); it != std::sregex_iterator();
         ++it) {
      switches.push_back((*it)[1]);
    }
    EXPECT_EQ(switches, c.switches) << transcript;
  }
}

// A fresh profile played for several matches through the menus: every purchase takes exactly its
// price from the cash, leaves the thing owned, and a weapon bought is the one taken into the next match.
TEST_F(MatchScenarioTest, AFreshPlayerSpendsWhatMatchesPayThroughTheMenus) {
  std::string transcript = play({.mode = {}, .map = {}, .level = {}, .matches = 5});
  std::regex bought(R"(\] bought (\S+) price=(\d+) cash=(\d+)->(\d+)\n)");
  std::map<std::string, int> purchases;
  for (auto it = std::sregex_iterator(transcript.begin(), transcript.end(), bought); it != std::sregex_iterator();
       ++it) {
    const std::smatch& line = *it;
    EXPECT_EQ(std::stoi(line[3]) - std::stoi(line[4]), std::stoi(line[2])) << line[0];
    ++purchases[line[1]];
  }
  ASSERT_FALSE(purchases.empty()) << transcript;
  const auto& catalogue = engine->dataAssets().get<WeaponsData>("WeaponsData").weaponsList;
  int weaponsBought = 0;
  for (const auto& [item, count] : purchases) {
    if (item == "TalentUpgrade") {
      EXPECT_EQ(GameConfiguration::GetIntegerKeyValue("PriceIndex", 0), count);
    } else if (item == "Grenade" || item == "Medikit") {
      EXPECT_GE(GameConfiguration::GetIntegerKeyValue(item == "Grenade" ? "TotalGernades" : "TotalMedicKits", 0), 1);
    } else {
      EXPECT_EQ(GameConfiguration::GetIntegerKeyValue(item, 0), 1) << item;  // a weapon or a squad member
      for (std::size_t slot = 0; slot < catalogue.size(); ++slot) {
        if (catalogue[slot].weaponName != item) continue;
        ++weaponsBought;
        std::size_t at = transcript.find("] bought " + item + " ");
        EXPECT_NE(transcript.find(" weapon=" + std::to_string(slot) + "\n", at), std::string::npos) << item;
      }
    }
  }
  EXPECT_GE(weaponsBought, 1) << transcript;
  EXPECT_NE(transcript.find("] claimed FreeCash 1000\n"), std::string::npos);
  EXPECT_EQ(std::count_if(catalogue.begin(), catalogue.end(),
                          [](const WeaponsData::Weapons& w) {
                            return GameConfiguration::GetIntegerKeyValue(w.weaponName, 0) == 1;
                          }),
            weaponsBought + 1);  // and the weapon every player starts with
}

}  // namespace
}  // namespace iw::test
