/*
 * Runs the wave manager in a built match and checks who spawns, where, when, and with which orders
 * and hit points. The order of calls matters: choose() records the mode before build() makes the
 * scene and begin() starts it, and a field that the start must see, such as
 * enemies_PerLevel_AtStart, is set between the last two. After that run() gives the spawn routines
 * time and spawned() finds the fighters by name. Mode 0 is the waves match and mode 2 the team
 * battle.
 */
#include "kit/MatchBalance.h"
#include "match/MatchFixture.h"

namespace iw::test {
namespace {

using kit::FighterOrder;

class WaveManagerTest : public MatchFixture {};

class MonsterLevels : public MatchFixture, public ::testing::WithParamInterface<std::pair<int, bool>> {};

// Levels count from 0, so monsters come where level + 1 divides by 4: at 3, 7 and 19, but not at 0
// or 4. The first spawn is due after 1 s, so at 1.1 s exactly one fighter exists.
TEST_P(MonsterLevels, EveryFourthLevelSpawnsMonsters) {
  auto [level, monsters] = GetParam();
  choose(0, 0, level);
  build();
  begin();
  run(1.1);
  EXPECT_EQ(spawned("Monster").size(), monsters ? 1u : 0u);
  EXPECT_EQ(spawned("Enemy").size(), monsters ? 0u : 1u);
}
INSTANTIATE_TEST_SUITE_P(Levels, MonsterLevels,
                         ::testing::Values(std::pair{0, false}, std::pair{3, true}, std::pair{4, false},
                                           std::pair{7, true}, std::pair{19, true}));

TEST_F(WaveManagerTest, OrdersRotateHunterGuardPatrollerAcrossBatches) {
  choose(0);
  build();
  begin();
  run(10.0);  // the first batch of 4, one every 2 s after 1 s
  manager->Check_If_Enemy_Killed();
  run(1.1);
  std::vector<FighterOrder> orders;
  for (GameObject* o : spawned("Enemy")) orders.push_back(o->getComponent<kit::FighterBrain>()->order);
  // The rotation carries on across the batch boundary: the fifth enemy opens the second batch and
  // stands watch, where a restarted rotation would make it hunt.
  EXPECT_EQ(orders, (std::vector<FighterOrder>{FighterOrder::Hunt, FighterOrder::StandWatch, FighterOrder::Patrol,
                                               FighterOrder::Hunt, FighterOrder::StandWatch}));
  EXPECT_EQ(manager->totalEnemies_Spawned, 5);
  for (GameObject* o : spawned("Enemy")) {
    EXPECT_FLOAT_EQ(o->getComponent<kit::CharacterDamage>()->hitPoints, kit::MatchBalance::kWavesEnemyHitPoints);
  }
}

TEST_F(WaveManagerTest, ATeamBattleNeverCreatesMoreThanThirtyEnemies) {
  choose(2);
  build();
  // No opening batch, so the only enemies are those of the routine started by hand below.
  manager->env_Enem_Player_SP_Array[0].enemies_PerLevel_AtStart = 0;
  begin();
  EXPECT_EQ(manager->totalEnemies, 30);
  // With 29 already counted, a request for 5 has room for one; the routine stops at 30 and a
  // single enemy appears.
  manager->totalEnemies_Spawned = 29;
  manager->startRoutine(manager->SpawnEnemies(5));
  run(20.0);
  EXPECT_EQ(manager->totalEnemies_Spawned, 30);
  ASSERT_EQ(spawned("Enemy").size(), 1u);
  EXPECT_FLOAT_EQ(spawned("Enemy")[0]->getComponent<kit::CharacterDamage>()->hitPoints,
                  kit::MatchBalance::kTeamBattleEnemyHitPoints);
}

TEST_F(WaveManagerTest, NobodySpawnsWhereThePlayerStandsOrStarted) {
  choose(0);
  build();
  begin();
  GameObject& parent = *manager->env_Enem_Player_SP_Array[0].spawnPoints_Parent;
  EXPECT_EQ(parent.transform().childCount(), 5u);  // the player's point left the list
  EXPECT_EQ(manager->playerSpwanTransform->transform().parent(), nullptr);
  Vector3 free = parent.transform().child(2).position();
  for (std::size_t i = 0; i < parent.transform().childCount(); ++i) {
    // Only point 2 is left free, so all four enemies of the first batch must appear there.
    parent.transform().child(i).gameObject().getComponent<NPCSpawnPoint>()->HasPlayer = i != 2;
  }
  run(9.0);
  ASSERT_EQ(spawned("Enemy").size(), 4u);
  for (GameObject* o : spawned("Enemy")) EXPECT_EQ(o->transform().position(), free);
}

TEST_F(WaveManagerTest, APlayerInEverySpawnPointDelaysTheEnemyInsteadOfHangingTheGame) {
  choose(0);
  build();
  begin();
  GameObject& parent = *manager->env_Enem_Player_SP_Array[0].spawnPoints_Parent;
  auto occupy = [&](bool occupied) {
    for (std::size_t i = 0; i < parent.transform().childCount(); ++i) {
      parent.transform().child(i).gameObject().getComponent<NPCSpawnPoint>()->HasPlayer = occupied;
    }
  };
  occupy(true);
  run(5.0);
  EXPECT_EQ(manager->totalEnemies_Spawned, 0);
  occupy(false);
  // Long enough for a waiting spawn to find a free point, but too short for a second enemy to
  // follow.
  run(2.1);
  EXPECT_EQ(manager->totalEnemies_Spawned, 1);
}

TEST_F(WaveManagerTest, SetUpFollowsTheRecordedModeAndPlacesThePlayer) {
  choose(2);
  build();
  begin();
  EXPECT_EQ(player->transform().position(), manager->playerSpwanTransform->transform().position());
  EXPECT_FLOAT_EQ(player->hitPoints, 20.0f);  // the match object's team-battle set-up
  run(3.1);
  ASSERT_EQ(spawned("Mate").size(), 1u);
  auto* mate = spawned("Mate")[0];
  EXPECT_FLOAT_EQ(mate->getComponent<kit::CharacterDamage>()->hitPoints, kit::MatchBalance::kTeamMateHitPoints);
  EXPECT_EQ(mate->getComponent<kit::FighterBrain>()->order, FighterOrder::Patrol);
}

// The hit points the manager gives each fighter decide how many shots of 25 it takes: a waves
// enemy 8, the companion 4, a team-battle enemy and a team mate 2.
struct ShotsCase {
  int mode;
  const char* prefix;
  int shots;
};
class ShotsToFall : public MatchFixture, public ::testing::WithParamInterface<ShotsCase> {};

TEST_P(ShotsToFall, EachFighterFallsToTheShotsItsHitPointsAllow) {
  const ShotsCase& c = GetParam();
  choose(c.mode);
  build();
  begin();
  run(3.5);
  ASSERT_FALSE(spawned(c.prefix).empty());
  auto* damage = spawned(c.prefix)[0]->getComponent<kit::CharacterDamage>();
  kit::DamageInfo shot;
  shot.amount = 25.0f;
  int taken = 0;
  // The limit of 20 ends the loop if a fighter never dies, and the count check then fails instead
  // of the run hanging.
  while (!damage->dead() && taken < 20) {
    damage->takeDamage(shot, false);
    ++taken;
  }
  EXPECT_EQ(taken, c.shots);
}
INSTANTIATE_TEST_SUITE_P(Sides, ShotsToFall,
                         ::testing::Values(ShotsCase{0, "Enemy", 8}, ShotsCase{0, "Mate", 4}, ShotsCase{2, "Enemy", 2},
                                           ShotsCase{2, "Mate", 2}),
                         [](const ::testing::TestParamInfo<ShotsCase>& shots) {
                           // Builds names such as WavesEnemy and TeamBattleMate. GoogleTest needs
                           // them unique and free of spaces or punctuation, so a new case must
                           // differ in mode or prefix.
                           return std::string(shots.param.mode == 2 ? "TeamBattle" : "Waves") + shots.param.prefix;
                         });

}  // namespace
}  // namespace iw::test
