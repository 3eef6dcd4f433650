#pragma once
// A small match scene built in code: the match object (GameStat with its EnemyCounter and the
// panels the tests look at), a wave manager with spawn points, two patrol routes and enemy,
// monster and team-mate templates, and the player.
#include <set>
#include <string>
#include <vector>

#include "kit/CharacterDamage.h"
#include "kit/FighterBrain.h"
#include "kit/PlayerCharacter.h"
#include "kit/WaypointGroup.h"
#include "match/EnemyCounter.h"
#include "match/GameStat.h"
#include "match/MyNPCWaveManager.h"
#include "match/NPCSpawnPoint.h"
#include "profile/GameConfiguration.h"
#include "support/CodeSceneTest.h"
#include "support/Frames.h"
#include "support/Ground.h"

namespace iw::test {

class MatchFixture : public CodeSceneTest {
 protected:
  // Selected mode 0 (waves) or 2 (team battle), the map and the level, stored as the menu would.
  void choose(int mode, int map = 0, int level = 0) {
    GameConfiguration::SetSelectedMode(mode);
    GameConfiguration::SetSelectedEnvironment(map);
    GameConfiguration::SetSelectedLevel(map, level);
  }

  // A template: an inactive fighter the manager copies (the copies stay inactive, so they do not fight).
  Handle<GameObject> fighterTemplate(const std::string& name, int side) {
    GameObject& t = object(name);
    templates_.insert(&t);
    t.addComponent<kit::CharacterDamage>().side = side;
    t.addComponent<kit::FighterBrain>();
    return Handle<GameObject>(&t);
  }

  // Builds the match object and the wave manager; `levels` enemies to kill per level.
  void build(const std::vector<int>& levels = std::vector<int>(20, 12), int spawnPoints = 6) {
    GameConfiguration::SetFirstTimePlay();  // a launched profile: map 0 open at level 1
    GameConfiguration::SetInfiniteRun(false);
    GameObject& statObject = object("GameStat");
    stat = &statObject.addComponent<GameStat>();
    counter = &statObject.addComponent<EnemyCounter>();
    counter->LevelEnemies = levels;
    for (Handle<GameObject> GameStat::*field :
         {&GameStat::CompletePanel, &GameStat::FailPanel, &GameStat::StatsPanel, &GameStat::victoryPanel,
          &GameStat::missionCompleteStrip, &GameStat::missionCompleteVictory, &GameStat::RateUsPanel,
          &GameStat::countDownScreen, &GameStat::loadingScreen, &GameStat::killPanel, &GameStat::headShotImage,
          &GameStat::rebornScreen, &GameStat::moreCoinsBtn}) {
      stat->*field = panel("panel");
    }
    stat->myKills = text("myKills");
    stat->oponentKills = text("oponentKills");
    stat->victoryDefeatText = text("victoryDefeatText");
    stat->missionCompleteNo = text("missionCompleteNo");
    stat->moreCoinsText = text("moreCoinsText");
    stat->objectiveMsg = {"Kill them all", "Reach 30 kills"};

    addGround(engine);
    GameObject& playerObject = object("Player", true);
    playerObject.setTag("Player");
    player = &playerObject.addComponent<kit::PlayerCharacter>();
    stat->playerComponent = Handle<kit::PlayerCharacter>(player);

    GameObject& managerObject = object("WaveManager");
    manager = &managerObject.addComponent<MyNPCWaveManager>();
    MyNPCWaveManager::EnvironmentLogic env;
    env.enemies_PerLevel_AtStart = 4;
    env.enemies_ToBe_Killed_PerLevel = levels;
    GameObject& points = object("SpawnPoints", true);
    for (int i = 0; i < spawnPoints; ++i) {
      GameObject& point = object("Point" + std::to_string(i), true, &points.transform());
      point.transform().setLocalPosition({static_cast<float>(10 * i), 0.0f, 0.0f});
      point.addComponent<NPCSpawnPoint>();
    }
    env.spawnPoints_Parent = Handle<GameObject>(&points);
    GameObject& routes = object("Routes", true);
    for (int r = 0; r < 2; ++r) {
      object("Route" + std::to_string(r), true, &routes.transform()).addComponent<kit::WaypointGroup>();
    }
    env.enemyPatrolPointsParent = Handle<GameObject>(&routes);
    manager->env_Enem_Player_SP_Array = {env};
    manager->fps_Player = Handle<GameObject>(&playerObject);
    for (int i = 0; i < 2; ++i) {
      manager->typesOfNPC.push_back(fighterTemplate("Enemy" + std::to_string(i), 2));
      manager->monsterZombie.push_back(fighterTemplate("Monster" + std::to_string(i), 2));
    }
    manager->teamMembers = {fighterTemplate("Mate", 1)};
    manager->TotalCash = text("TotalCash");
    manager->doubleRewardTxt = text("doubleRewardTxt");
    manager->gameplayTimeText = text("gameplayTimeText");
  }

  // Starts the match: the record of the running match is filled, the objects awake and start, as
  // a loaded scene would.
  void begin() {
    startMatch();
    stat->gameObject().setActive(true);
    EnemyCounter::instance = Handle<EnemyCounter>(counter);
    manager->gameObject().setActive(true);
    engine.tick(kFrameDelta);
  }

  // The fighters the manager created, by the name of their template.
  std::vector<GameObject*> spawned(const std::string& prefix) const {
    std::vector<GameObject*> found;
    for (Transform* root : engine.rootTransforms()) {
      GameObject& o = root->gameObject();
      if (o.name().starts_with(prefix) && !templates_.contains(&o)) found.push_back(&o);
    }
    return found;
  }

  void run(double seconds, double delta = kFrameDelta) { runFor(engine, seconds, delta); }
  int cash() const { return GameConfiguration::GetIntegerKeyValue("Cash", 0); }

  GameStat* stat = nullptr;
  EnemyCounter* counter = nullptr;
  MyNPCWaveManager* manager = nullptr;
  kit::PlayerCharacter* player = nullptr;

 private:
  std::set<const GameObject*> templates_;
};

}  // namespace iw::test
