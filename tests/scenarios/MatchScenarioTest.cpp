#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/PlaySession.h"
#include "app/PlayerBot.h"
#include "engine/BuildList.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameComponents.h"
#include "kit/FighterBrain.h"
#include "match/MyNPCWaveManager.h"
#include "profile/GameConfiguration.h"

namespace iw::test {
namespace {

// Whole matches from the real scene files, played by the bot from the main menu with a fixed seed,
// on a profile that has been launched once.
class MatchScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameComponents(ComponentRegistry::global());
    start(7);
  }
  void start(std::uint64_t seed) {
    EngineConfig config;
    config.seed = seed;
    engine = std::make_unique<Engine>(std::move(config));
    engine->setBuildList(BuildList::load(engine->dataDir() / "scenes" / "build.json"));
    GameConfiguration::SetFirstTimePlay();
  }

  // Plays until the bot has its results; `atMatchStart` may change the match scene as it loads.
  std::string play(app::BotOptions options, const std::function<void(MyNPCWaveManager&)>& atMatchStart = {}) {
    std::ostringstream out;
    app::printTranscript(*engine, out);
    app::PlayerBot bot(*engine, options, out);
    engine->addSceneLoadedListener([&](const SceneInfo&) {
      if (atMatchStart && MyNPCWaveManager::instance) atMatchStart(*MyNPCWaveManager::instance);
    });
    engine->loadSceneNow("MainMenu");
    for (int frame = 0; frame < 60 * 60 * 25 && !engine->quitRequested(); ++frame) {
      bot.beforeFrame();
      engine->tick(1.0 / 60.0);
    }
    EXPECT_TRUE(engine->quitRequested()) << "the bot did not finish its matches";
    return out.str();
  }

  // The fields of the first result line.
  static std::map<std::string, std::string> result(const std::string& transcript) {
    std::map<std::string, std::string> fields;
    std::smatch line;
    if (!std::regex_search(transcript, line, std::regex(R"(result ([^\n]*))"))) return fields;
    std::string rest = line[1];
    std::regex pair(R"((\w+)=(\S+))");
    for (auto it = std::sregex_iterator(rest.begin(), rest.end(), pair); it != std::sregex_iterator(); ++it) {
      fields[(*it)[1]] = (*it)[2];
    }
    return fields;
  }
  static int number(const std::map<std::string, std::string>& r, const std::string& key) {
    return std::stoi(r.at(key));
  }
  static int cashAfter(const std::map<std::string, std::string>& r) {
    const std::string& cash = r.at("cash");
    return std::stoi(cash.substr(cash.find("->") + 2));
  }
  // Every match pays its payout once, plus the 50 paid at each head shot and what coins paid.
  static void expectPaidOnce(const std::map<std::string, std::string>& r) {
    int before = std::stoi(r.at("cash"));
    EXPECT_EQ(cashAfter(r) - before, number(r, "payout") + 50 * number(r, "headshots") + number(r, "coins"))
        << r.at("cash");
  }

  std::unique_ptr<Engine> engine;
};

TEST_F(MatchScenarioTest, TheBotWinsAnEarlyWavesLevelAndTheProfileMovesOn) {
  GameConfiguration::SetCompleteLevel(0, 3);
  auto r = result(play({.mode = kit::GameMode::Waves, .map = 0, .level = 2, .matches = 1}));
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r["mode"], "waves");
  EXPECT_EQ(r["outcome"], "complete");
  EXPECT_EQ(r["reason"], "-");
  EXPECT_EQ(number(r, "kills"), 8);
  EXPECT_EQ(number(r, "payout"), 8 * 200 + 50 * number(r, "headshots"));
  expectPaidOnce(r);
  EXPECT_EQ(GameConfiguration::GetCompleteLevel(0), 4);
  EXPECT_EQ(GameConfiguration::GetSelectedLevel(0), 3);
  EXPECT_EQ(GameConfiguration::GetTotalCash(), cashAfter(r));
}

TEST_F(MatchScenarioTest, AWavesLevelIsLostWhenItsTimeRunsOut) {
  auto r = result(play({.mode = kit::GameMode::Waves, .map = 3, .level = 19, .matches = 1}, [](MyNPCWaveManager& m) {
    m.min = 0.0f;
    m.sec = 12.0f;
  }));
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r["outcome"], "failed");
  EXPECT_EQ(r["reason"], "time");
  expectPaidOnce(r);
  EXPECT_EQ(GameConfiguration::GetCompleteLevel(3), 0);  // nothing advances
  EXPECT_EQ(GameConfiguration::GetSelectedLevel(3), 19);
}

TEST_F(MatchScenarioTest, ATeamBattleWonOnPointsPaysOnceAndSelectsTheNextMap) {
  auto r = result(play({.mode = kit::GameMode::TeamBattle, .map = 1, .level = {}, .matches = 1}));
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
  auto r =
      result(play({.mode = kit::GameMode::TeamBattle, .map = 0, .level = {}, .matches = 1}, [](MyNPCWaveManager& m) {
        m.min = 0.0f;
        m.sec = 15.0f;
      }));
  ASSERT_FALSE(r.empty());
  EXPECT_LT(number(r, "myPoints"), 30);
  EXPECT_EQ(r["outcome"], number(r, "myPoints") > number(r, "oponentsPoints") ? "victory" : "defeat");
  if (r["outcome"] == "defeat") {
    EXPECT_EQ(r["reason"], "Greater Number of Enemies Kill");
  }
  expectPaidOnce(r);
}

TEST_F(MatchScenarioTest, ABotThatCannotEndAMatchGivesUpInsteadOfPlayingForEver) {
  std::string transcript =
      play({.mode = kit::GameMode::Waves, .map = 0, .level = 0, .matches = 1}, [](MyNPCWaveManager& m) {
        m.typesOfNPC.clear();  // nobody to fight, and a timer longer than the bot's patience
        m.min = 100.0f;
      });
  EXPECT_NE(transcript.find("] bot gave up: the match has not ended after 20 minutes\n"), std::string::npos);
  EXPECT_EQ(transcript.find("result "), std::string::npos);
}

TEST_F(MatchScenarioTest, AWavesMatchWonByAKillEndsInTheFinishingShotsSlowMotion) {
  std::string transcript = play({.mode = kit::GameMode::Waves, .map = 0, .level = 0, .matches = 1});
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

// After every physics step of whole matches on every map, no character's capsule is inside level
// geometry (by more than a millimetre of rounding).
TEST_F(MatchScenarioTest, NoCharacterEverStandsInsideLevelGeometry) {
  for (std::uint64_t seed : {7u, 21u}) {
    for (int map = 0; map < 4; ++map) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", map " << map);
      start(seed);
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
      auto r = result(play({.mode = kit::GameMode::Waves, .map = map, .level = 0, .matches = 1}));
      ASSERT_FALSE(r.empty());
      EXPECT_GT(steps, 100);
      EXPECT_EQ(inside, 0) << "first " << first;
    }
  }
}

TEST_F(MatchScenarioTest, MatchesFollowOneAnotherFromTheResultPanel) {
  std::string transcript = play({.mode = kit::GameMode::Waves, .map = 0, .level = 0, .matches = 3});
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
  GameConfiguration::SetIntegerKeyValue(GameConfiguration::KEY_MEDIKIT, 2);
  GameConfiguration::SetIntegerKeyValue("AUTOPISTOL", 1);
  GameConfiguration::SetIntegerKeyValue("SCRIFLE", 1);
  // Its enemies hit twice as hard, so the bot is soon low enough to use a medikit.
  std::string transcript =
      play({.mode = kit::GameMode::Waves, .map = 3, .level = 19, .matches = 1}, [](MyNPCWaveManager& m) {
        for (auto* list : {&m.typesOfNPC, &m.monsterZombie}) {
          for (auto& fighter : *list) fighter->getComponent<kit::FighterBrain>()->attackDamage *= 2.0f;
        }
      });
  for (const char* line : {"] pickup ", "] medikit used\n", "] weapon 1\n", "] flag captured\n"}) {
    EXPECT_NE(transcript.find(line), std::string::npos) << line << " in\n" << transcript;
  }
  auto r = result(transcript);
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r["outcome"], "complete");
  expectPaidOnce(r);
  EXPECT_LT(GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_MEDIKIT, 0), 2);
}

}  // namespace
}  // namespace iw::test
