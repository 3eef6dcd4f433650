/*
 * Checks which reports a death sends out, in what order, and what it does to the cash and the
 * player's hit points. The fixture fills the hooks of the engine's MatchReports with functions
 * that each add a line to one list, so a test deals damage and compares that list. The mode of the
 * running match decides which reports are made; it starts as a team battle, and a test that needs
 * another calls play before the damage. The derived fixture adds a player and a named attacker for
 * deaths that may end in a revival.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/FighterRegistry.h"
#include "kit/MatchRecord.h"
#include "kit/MatchReports.h"
#include "kit/PlayerCharacter.h"
#include "support/Frames.h"

namespace iw::kit {
namespace {

// Records every report the kit makes, in order.
class MatchReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MatchReports& r = MatchReports::of(engine);
    r.fighterDied = [this](int side) { heard.push_back("died " + std::to_string(side)); };
    r.fighterLeftRegistry = [this] { heard.push_back("left"); };
    r.killNames = [this](const std::string& a, const std::string& b) { heard.push_back("names " + a + "/" + b); };
    r.showKillBar = [this] { heard.push_back("killbar"); };
    r.checkAllEnemiesDead = [this] { heard.push_back("alldead?"); };
    r.headShot = [this] { heard.push_back("headshot"); };
    r.playerDiedInWaves = [this] { heard.push_back("waves death"); };
    r.revivalScreen = [this](bool shown) { heard.push_back(shown ? "reborn shown" : "reborn hidden"); };
    r.placePlayerAtSpawn = [this] { heard.push_back("placed"); };
    r.opponentScored = [this] { heard.push_back("opponent +1"); };
    play(GameMode::TeamBattle);
    registry = &engine.createObject("Registry").addComponent<FighterRegistry>();
    corpse = &engine.createObject("Corpse");
    corpse->setActive(false);
  }

  // Without a dead body to leave behind, the fighter falls as a ragdoll, which changes what is
  // reported.
  CharacterDamage& fighter(int side, bool withDeadBody) {
    auto& damage = engine.createObject("Fighter").addComponent<CharacterDamage>();
    damage.side = side;
    damage.displayName = "Raider";
    if (withDeadBody) damage.deadBody = Handle<GameObject>(corpse);
    registry->join(damage);
    return damage;
  }

  static DamageInfo shot(float amount, bool fromPlayer, float distance) {
    DamageInfo info;
    info.amount = amount;
    info.fromPlayer = fromPlayer;
    // The fighters stand at the origin, so this is the distance the shot came from.
    info.attackerPosition = {0, 0, -distance};
    return info;
  }

  Engine engine;
  // The running match is of `mode`, as a gameplay scene's start records it.
  void play(GameMode mode) {
    RunningMatch match;
    match.mode = mode;
    MatchRecord::of(engine).start(match);
  }
  std::vector<std::string> heard;
  FighterRegistry* registry = nullptr;
  GameObject* corpse = nullptr;
};

TEST_F(MatchReportsTest, AFighterDeathIsReportedOnceEachInOrder) {
  CharacterDamage& enemy = fighter(2, true);
  enemy.takeDamage(shot(60, true, 10), true);
  enemy.takeDamage(shot(60, true, 10), true);
  enemy.takeDamage(shot(60, true, 10), true);
  std::vector<std::string> expected = {
      "names Player/Raider", "names Player/Raider", "died 2", "left", "killbar", "alldead?", "headshot"};
  EXPECT_EQ(heard, expected);
  // Three hits landed, but the cash is paid once for the death: 50, not 50 a hit.
  EXPECT_EQ(engine.prefs().getInt("Cash", 0), 50);
}

TEST_F(MatchReportsTest, WhatDependsOnTheMatchAndTheWayOfFalling) {
  play(GameMode::Waves);
  CharacterDamage& ragdoll = fighter(1, false);
  DamageInfo byMate = shot(500, false, 3);
  ragdoll.takeDamage(byMate, true);
  // No kill-feed names or bar outside a team battle, no end check for a ragdoll, no head shot by others.
  EXPECT_EQ(heard, (std::vector<std::string>{"died 1", "left"}));
  // The hit did not come from the player, so the death earns nothing.
  EXPECT_EQ(engine.prefs().getInt("Cash", 0), 0);
}

TEST_F(MatchReportsTest, AbsentReceiversAreSkipped) {
  // A fresh object takes the place of the one filled in the setup, which clears the hooks. The
  // death must still run to its end and pay the cash with nobody listening.
  MatchReports::of(engine) = MatchReports(engine);
  CharacterDamage& enemy = fighter(2, true);
  enemy.takeDamage(shot(500, true, 5), true);
  EXPECT_TRUE(enemy.dead());
  EXPECT_EQ(engine.prefs().getInt("Cash", 0), 50);
}

// The player on its own object, damaged by a named fighter.
class PlayerDeathTest : public MatchReportsTest {
 protected:
  void SetUp() override {
    // Must come first: making the attacker below needs the registry that this creates.
    MatchReportsTest::SetUp();
    GameObject& object = engine.createObject("Player");
    object.setTag("Player");
    player = &object.addComponent<PlayerCharacter>();
    // Both are 200, so a revival with 30 hit points can be told from one with the full number.
    player->hitPoints = player->maximumHitpoints = 200.0f;
    attacker = &fighter(2, false);
    // The helper calls each fighter Raider; another name shows that the kill feed takes it from
    // the attacker named in the hit.
    attacker->displayName = "Jackal";
  }
  void hit(float amount) {
    DamageInfo info;
    info.amount = amount;
    info.attacker = Handle<GameObject>(&attacker->gameObject());
    player->applyDamage(info);
  }
  PlayerCharacter* player = nullptr;
  CharacterDamage* attacker = nullptr;
};

TEST_F(PlayerDeathTest, WavesMatchReportsTheDeathAtOneHitPoint) {
  play(GameMode::Waves);
  // This leaves 1.5, still alive. The next 0.5 brings it to exactly 1, which counts as death in
  // this mode, and the 50 after that must not report it again.
  hit(198.5f);
  EXPECT_TRUE(heard.empty());
  hit(0.5f);
  hit(50.0f);
  EXPECT_EQ(heard, std::vector<std::string>{"waves death"});
  // Longer than the 3 s and 2 s of a team battle's revival together, so one would have shown up by
  // now.
  test::runFor(engine, 6.0);
  EXPECT_EQ(heard.size(), 1u);  // no revival
}

TEST_F(PlayerDeathTest, TeamBattleRevivesAfterThreeSecondsAndHidesTheScreenTwoLater) {
  // Leaves 1 hit point, which is still alive in a team battle, unlike in waves; the next hit takes
  // it to zero.
  hit(199.0f);
  EXPECT_TRUE(heard.empty());
  hit(1.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{"names Jackal/Player", "killbar"}));
  test::runFor(engine, 2.9);
  EXPECT_EQ(heard.size(), 2u);
  // Brings the time since death to 3.1 s, just past the revival at 3.
  test::runFor(engine, 0.2);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"names Jackal/Player", "killbar", "reborn shown", "placed", "opponent +1"}));
  EXPECT_FLOAT_EQ(player->hitPoints, 30.0f);
  // The maximum drops along with the hit points, so the player cannot be healed back to 200 by
  // that figure.
  EXPECT_FLOAT_EQ(player->maximumHitpoints, 30.0f);
  EXPECT_FALSE(player->dead());
  // 4.9 s after the death the screen is still up; the 0.2 s that follows passes the mark of 5.
  test::runFor(engine, 1.8);
  EXPECT_EQ(heard.back(), "opponent +1");
  test::runFor(engine, 0.2);
  EXPECT_EQ(heard.back(), "reborn hidden");
}

TEST_F(PlayerDeathTest, StoryMatchRevivesWholeWithoutScoring) {
  play(GameMode::Story);
  hit(250.0f);
  test::runFor(engine, 5.1);
  // Neither kill feed nor opponent's score appears here, though the revival takes the same 3 and 2
  // s as in a team battle.
  EXPECT_EQ(heard, (std::vector<std::string>{"reborn shown", "placed", "reborn hidden"}));
  EXPECT_FLOAT_EQ(player->hitPoints, 200.0f);
}

}  // namespace
}  // namespace iw::kit
