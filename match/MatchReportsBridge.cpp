/*
 * Assigns functions to the kit's report hooks, turning deaths, head shots, revivals and scores
 * into calls on the wave manager, the enemy counter and the match object. The hooks capture
 * neither the engine nor a match object; they go through the class-wide instances at the moment of
 * the call, so they stay usable when those objects change. Some hooks return an answer, and these
 * give a defined one when the receiver is absent.
 */
#include "match/MatchReportsBridge.h"

#include "combat/BulletCamController.h"
#include "engine/Engine.h"
#include "kit/MatchReports.h"
#include "match/EnemyCounter.h"
#include "match/GameStat.h"
#include "match/MyNPCWaveManager.h"
#include "profile/GameConfiguration.h"

namespace {

// The mode of the running match: a team battle when the wave manager runs one; otherwise the
// profile's choice, where the wave manager plays a waves match for a choice that is no story.
std::optional<GameMode> runningMode() {
  MyNPCWaveManager* manager = MyNPCWaveManager::instance.get();
  // With neither object present no match is running, and the empty result says so.
  if (!manager && !GameStat::instance) return std::nullopt;
  std::optional<GameMode> chosen = GameConfiguration::GetGameMode();
  if (!manager) return chosen;
  if (manager->gameMode == MyNPCWaveManager::Mode::MULTIPLAYER) return GameMode::TeamBattle;
  // An empty choice compares unequal to Story, so it comes out as Waves too.
  return chosen == GameMode::Story ? GameMode::Story : GameMode::Waves;
}

template <class T, class Call>
void with(iw::Handle<T>& receiver, Call call) {
  if (T* present = receiver.get()) call(*present);
}

}  // namespace

void connectMatchReports(iw::Engine& engine) {
  iw::kit::MatchReports& r = iw::kit::MatchReports::of(engine);
  r.matchMode = runningMode;
  r.fightersMayShoot = [] {
    GameStat* stat = GameStat::instance.get();
    // Without a match object nothing holds the fighters' fire.
    return !stat || !(stat->isGameComplete || stat->isGameOver);
  };
  r.fighterDied = [](int side) { with(MyNPCWaveManager::instance, [side](MyNPCWaveManager& m) { m.OnAIDie(side); }); };
  r.fighterLeftRegistry = [] {
    // The profile's own choice counts here, so a story or team battle choice asks for no
    // replacement this way.
    if (GameConfiguration::GetGameMode() != GameMode::Waves) return;
    with(MyNPCWaveManager::instance, [](MyNPCWaveManager& m) { m.Check_If_Enemy_Killed(); });
  };
  r.killNames = [](const std::string& killer, const std::string& killed) {
    with(GameStat::instance, [&](GameStat& stat) {
      stat.killer = killer;
      stat.killed = killed;
    });
  };
  r.showKillBar = [] { with(GameStat::instance, [](GameStat& stat) { stat.KillBarPanel(); }); };
  r.checkAllEnemiesDead = [] {
    with(MyNPCWaveManager::instance, [](MyNPCWaveManager& m) { m.Check_If_All_Enemies_Dead(); });
  };
  r.headShot = [] {
    // The count feeds the head-shot part of the payout, so it goes up even when no badge can be
    // shown.
    with(EnemyCounter::instance, [](EnemyCounter& counter) { counter.HeadSHotCOunter += 1; });
    with(GameStat::instance, [](GameStat& stat) {
      if (stat.headShotImage) stat.headShotImage->setActive(true);
      stat.HeadShotImageState();
    });
  };
  r.playerDiedInWaves = [] { with(GameStat::instance, [](GameStat& stat) { stat.FailFun("health"); }); };
  r.revivalScreen = [](bool shown) {
    with(GameStat::instance, [shown](GameStat& stat) {
      if (stat.rebornScreen) stat.rebornScreen->setActive(shown);
      if (!shown && stat.zoomImage && stat.zoomImage->activeSelf()) stat.zoomImage->setActive(false);
    });
  };
  r.placePlayerAtSpawn = [] {
    MyNPCWaveManager* manager = MyNPCWaveManager::instance.get();
    // PlayerInitialization() puts the player back on the point drawn at the start of the match.
    if (manager && manager->gameMode == MyNPCWaveManager::Mode::MULTIPLAYER) manager->PlayerInitialization();
  };
  r.finishingShot = [](const iw::Transform& gunPoint, iw::Vector3 hitPoint) {
    MyNPCWaveManager* manager = MyNPCWaveManager::instance.get();
    auto* camera = BulletActionCam::BulletCamController::Instance.get();
    // Only the last enemy gets the bullet camera: with two still to be killed the answer is false
    // and the camera is not called.
    if (!manager || !camera || manager->totalEnemies_To_Be_Killed != 1) return false;
    camera->ShootActionBullet(gunPoint, hitPoint);
    // Read after the call, so the caller learns whether the camera is now running.
    return camera->bulletCamEnabled;
  };
  r.finishingShotRunning = [] {
    auto* camera = BulletActionCam::BulletCamController::Instance.get();
    return camera && camera->bulletCamEnabled;
  };
  r.opponentScored = [] {
    // The class-wide score rises even without a match object, since OnAIDie() and the end of the
    // timer compare it; only the text needs the score bar.
    GameStat::oponentsPoints += 1;
    with(GameStat::instance, [](GameStat& stat) {
      if (stat.oponentKills) stat.oponentKills->text = " " + std::to_string(GameStat::oponentsPoints);
    });
  };
}
