#pragma once
// A story match built in code on top of the player glue's small match (the match object with its
// panels and enemy counter, the player with its controller): a route of checkpoints along the z
// axis, each with its trigger, start point, spawn points and one marker per wave, the flag
// template, the final trigger, the timer and statistics texts, and an analytics manager that echoes
// its events. Selected mode 1; the wave manager stays unregistered. Enemies are inactive copies of
// one template: deaths are reported as the kit's registry would.
#include <string>
#include <vector>

#include "analytics/OrbelAnalyticsManager.h"
#include "combat/PlayerGlueFixture.h"
#include "match/StroyModeManager.h"
#include "support/LogCapture.h"

namespace iw::test {

class StoryTest : public PlayerGlueTest {
 protected:
  static constexpr float kCheckpointGap = 40.0f;  // units along z between two checkpoints

  void SetUp() override {
    PlayerGlueTest::SetUp();
    GameConfiguration::SetSelectedMode(1);
    GameObject& analytics = object("Analytics");
    analytics.addComponent<OrbelAnalyticsManager>()._DebugMode = true;
    analytics.setActive(true);
  }

  // `count` checkpoints of `waves` waves of `perWave` enemies; the manager starts (the player goes
  // to checkpoint 0's start).
  void route(int count, int waves, int perWave) {
    startMatch(kStoryScene);
    GameObject& o = object("StoryManager");
    story = &o.addComponent<StroyModeManager>();
    for (int k = 0; k < count; ++k) {
      float z = kCheckpointGap * static_cast<float>(k);
      StroyModeManager::StroyLogic c;
      c.totalEnemies = waves * perWave;
      c.numberOfWaves = waves;
      c.enemiesPerWave = perWave;
      c.checkPoint = Handle<GameObject>(&volume("CheckPoint", {0, 0, z + 10}));
      c.checkPoint->setActive(k == 0);
      c.playerSpwanPoints = Handle<GameObject>(&object("Start", true));
      c.playerSpwanPoints->transform().setLocalPosition({3, 0, z});
      for (int i = 0; i < c.totalEnemies; ++i) {
        GameObject& point = object("Spawn", true);
        point.transform().setLocalPosition({static_cast<float>(i), 0, z + 20});
        c.enemiesSpwanPoints.emplace_back(&point);
      }
      for (int w = 0; w < waves; ++w) c.objectToActive.emplace_back(&object("WaveMarker", true));
      story->storyCheckPoints.push_back(std::move(c));
    }
    GameObject& flagTemplate = object("RouteFlag");
    flagTemplate.setTag("Flag");
    flagTemplate.addComponent<BoxCollider>().isTrigger = true;
    story->flag = Handle<GameObject>(&flagTemplate);
    story->finalCheckPoint =
        Handle<GameObject>(&volume("FinalCheckPoint", {0, 0, kCheckpointGap * static_cast<float>(count)}));
    story->finalCheckPoint->setActive(false);
    story->fps_Player = Handle<GameObject>(&player->gameObject());
    story->typesOfNPC = {fighterTemplate("Raider", 2)};
    for (Handle<Text> StroyModeManager::*field :
         {&StroyModeManager::TotalCash, &StroyModeManager::HeadShot, &StroyModeManager::Timeremain,
          &StroyModeManager::totalEnemykilled, &StroyModeManager::NoofCollectcoinpack, &StroyModeManager::Coincollected,
          &StroyModeManager::Coinheadshot, &StroyModeManager::Cointime, &StroyModeManager::Coinenemykilled,
          &StroyModeManager::gameplayTimeText}) {
      story->*field = text("StoryText");
    }
    o.setActive(true);
    step();
  }
  StroyModeManager::StroyLogic& checkpoint(int k) { return story->storyCheckPoints[k]; }
  // The enemies and flags the route placed (copies of its templates).
  std::vector<GameObject*> placed(const std::string& name) const {
    std::vector<GameObject*> found;
    for (Transform* root : engine.rootTransforms()) {
      GameObject& o = root->gameObject();
      if (o.name() == name && &o != story->flag.get() && &o != story->typesOfNPC[0].get()) found.push_back(&o);
    }
    return found;
  }
  // `n` enemies leave the kit's registry.
  void kill(int n) {
    for (int i = 0; i < n; ++i) story->enemyLeftRegistry();
  }
  // The analytics events echoed since `log` began.
  static std::vector<std::string> events(const LogCapture& log) {
    constexpr std::string_view kEcho = "OrbelAnalytics EVENT: ";
    std::vector<std::string> names;
    for (const std::string& line : log.texts()) {
      if (auto at = line.find(kEcho); at != std::string::npos) names.push_back(line.substr(at + kEcho.size()));
    }
    return names;
  }

  StroyModeManager* story = nullptr;
};

}  // namespace iw::test
