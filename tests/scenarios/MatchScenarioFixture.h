#pragma once
// The bot plays whole sessions from the real scene files; its result lines are read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/bot/PlayerBot.h"
#include "app/session/PlaySession.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "match/MyNPCWaveManager.h"
#include "profile/GameConfiguration.h"
#include "support/Frames.h"

namespace iw::test {

// Whole matches from the real scene files, played by the bot from the main menu with a fixed seed,
// on a profile that has been launched once.
class MatchScenarioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameComponents(ComponentRegistry::global());
    start(1);
  }
  // A fresh engine and profile playing with `seed`.
  void start(std::uint64_t seed) {
    engine = std::make_unique<Engine>(seededConfig(seed));
    engine->setBuildList(BuildList::load(engine->dataDir() / "scenes" / "build.json"));
    GameConfiguration::SetFirstTimePlay();
  }

  // Plays from `scene` until the bot has its results; `atMatchStart` may change the match scene as it
  // loads.
  std::string play(app::BotOptions options, const std::function<void(MyNPCWaveManager&)>& atMatchStart = {},
                   const std::string& scene = "MainMenu") {
    std::ostringstream out;
    app::printTranscript(*engine, out);
    app::PlayerBot bot(*engine, options);
    engine->addSceneLoadedListener([&](const SceneInfo&) {
      if (atMatchStart && MyNPCWaveManager::instance) atMatchStart(*MyNPCWaveManager::instance);
    });
    engine->loadSceneNow(scene);
    app::storeStartingChoice(*engine, options);
    for (int frame = 0; frame < 60 * 60 * 25 && !engine->quitRequested(); ++frame) {
      bot.beforeFrame();
      engine->tick(1.0 / 60.0);
    }
    EXPECT_TRUE(engine->quitRequested()) << "the bot did not finish its matches";
    return out.str();
  }

  // Plays `options` (after `prepare`, on a fresh engine) with seeds 1, 2, ... until the session's
  // transcript is one `wanted` takes, at most `tries` times; that transcript, or the last one tried.
  // For what a match shows when it goes one way, as the balance lets it go either.
  std::string playUntil(const app::BotOptions& options, const std::function<bool(const std::string&)>& wanted,
                        const std::string& scene = "MainMenu", const std::function<void()>& prepare = {},
                        int tries = 8) {
    std::string transcript;
    for (int seed = 1; seed <= tries; ++seed) {
      start(static_cast<std::uint64_t>(seed));
      if (prepare) prepare();
      transcript = play(options, {}, scene);
      if (wanted(transcript)) break;
    }
    return transcript;
  }
  // Whether the first result line says `outcome`.
  static std::function<bool(const std::string&)> outcomeIs(const std::string& outcome) {
    return [outcome](const std::string& transcript) { return result(transcript)["outcome"] == outcome; };
  }

  // What a player has opened by winning: `levels` levels of `map`, and (through them) the map itself
  // and team battle.
  static void openLevels(int map, int levels) {
    GameConfiguration::SetCompleteLevel(map, levels);
    GameConfiguration::SetIntegerKeyValue("UnlockedEnvironment" + std::to_string(map), 1);
    if (map > 0) GameConfiguration::SetCompleteLevel(0, 20);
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
    // The cash talent's bonus comes with the waves and team results only.
    const int bonus = r.count("bonus") ? number(r, "bonus") : 0;
    EXPECT_EQ(cashAfter(r) - before, number(r, "payout") + 50 * number(r, "headshots") + number(r, "coins") + bonus)
        << r.at("cash");
  }

  std::unique_ptr<Engine> engine;
};

}  // namespace iw::test
