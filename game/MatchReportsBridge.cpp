/*
 * Fills the callbacks of the engine's MatchReports so that kit code can notify or question game
 * objects it does not know. Notifications go through with, which drops them when the receiver is
 * missing, and questions go through ask, which then returns a fixed answer. Receivers are looked
 * up through static handles on each call, so one connection keeps working as scenes replace their
 * objects.
 */
#include "game/MatchReportsBridge.h"

#include "combat/BulletCamController.h"
#include "combat/CustomCharacterController.h"
#include "combat/GamePickup.h"
#include "engine/core/Engine.h"
#include "kit/MatchRecord.h"
#include "kit/MatchReports.h"
#include "levels/GameController.h"
#include "levels/LevelController.h"
#include "levels/UIController.h"
#include "match/GameStat.h"
#include "match/MyNPCWaveManager.h"
#include "match/StroyModeManager.h"

namespace {

using BulletActionCam::BulletCamController;

// Calls `call` on the registered receiver, when there is one.
template <class T, class Call>
void with(iw::Handle<T>& receiver, Call call) {
  if (T* present = receiver.get()) call(*present);
}

// The answer of the registered receiver, or `absent` without one.
template <class T, class R, class Ask>
R ask(iw::Handle<T>& receiver, R absent, Ask question) {
  // The handle is read once, so the test and the call use the same object.
  T* present = receiver.get();
  return present ? question(*present) : absent;
}

}  // namespace

void connectMatchReports(iw::Engine& engine) {
  iw::kit::MatchReports& r = iw::kit::MatchReports::of(engine);
  // Every match scene start comes through here; the flag leaves the hooks of the first call in
  // place.
  if (r.connected) return;
  r.connected = true;
  // Without a GameStat the answer is true, so fighters are not held back in a scene that lacks
  // one.
  r.fightersMayShoot = [] { return ask(GameStat::instance, true, [](GameStat& s) { return s.fightersMayShoot(); }); };

  r.countFighterDeath = [] {
    return ask(CustomCharacterController::instance, 0,
               [](CustomCharacterController& c) { return c.countFighterDeath(); });
  };
  r.fighterDied = [](int side) { with(MyNPCWaveManager::instance, [side](MyNPCWaveManager& m) { m.OnAIDie(side); }); };
  // The hook keeps a reference to the engine, so it must not be called once that engine is gone.
  // The mode is read on each call because the record can change between matches.
  r.fighterLeftRegistry = [&engine] {
    // The story route counts its own; a waves match counts the leave, and so does a level of the
    // level framework.
    const iw::kit::MatchRecord& match = iw::kit::MatchRecord::of(engine);
    if (match.plays(iw::kit::GameMode::Story)) {
      with(StroyModeManager::instance, [](StroyModeManager& m) { m.enemyLeftRegistry(); });
    } else if (match.plays(iw::kit::GameMode::Waves)) {
      // Both counts are told when both objects exist, the level's count first. In a mode other
      // than Story or Waves the leave is not counted here.
      with(LevelController::instance, [](LevelController& l) { l.UpdateEnemyCount(); });
      with(MyNPCWaveManager::instance, [](MyNPCWaveManager& m) { m.Check_If_Enemy_Killed(); });
    }
  };
  r.killNames = [](const std::string& killer, const std::string& killed) {
    with(GameStat::instance, [&](GameStat& s) { s.setKillNames(killer, killed); });
  };
  r.showKillBar = [] { with(GameStat::instance, [](GameStat& s) { s.KillBarPanel(); }); };
  r.checkAllEnemiesDead = [] {
    with(MyNPCWaveManager::instance, [](MyNPCWaveManager& m) { m.Check_If_All_Enemies_Dead(); });
  };
  r.headShot = [] {
    with(GameStat::instance, [](GameStat& s) { s.headShotScored(); });
    with(UIController::instance, [](UIController& ui) { ui.ShowHeadshotTxt(); });
  };

  r.playerDiedInWaves = [] {
    // Without a match object a level of the level framework is lost instead.
    if (GameStat* stat = GameStat::instance.get()) {
      stat->FailFun("health");
    } else {
      with(GameController::instance, [](GameController& g) { g.ShowLevelFailedPanel(); });
    }
  };
  r.wavesOver = [] { with(GameController::instance, [](GameController& g) { g.SetLevelComplete(); }); };
  r.revivalScreen = [](bool shown) { with(GameStat::instance, [shown](GameStat& s) { s.showRevivalScreen(shown); }); };
  r.placePlayerAtSpawn = [] {
    with(MyNPCWaveManager::instance, [](MyNPCWaveManager& m) { m.PlayerInitialization(); });
    // The story manager places the player last, at the checkpoint its index holds at the time of
    // the call.
    with(StroyModeManager::instance, [](StroyModeManager& m) { m.PlayerInitialization(m.checkPointIndex); });
  };
  // Assigned directly, without the instance lookup the other hooks make here.
  r.opponentScored = GameStat::addOpponentPoint;

  r.finishingShotDue = [] {
    // Only a scene with the bullet camera can show the finishing shot.
    if (!BulletCamController::Instance) return false;
    return ask(MyNPCWaveManager::instance, false, [](MyNPCWaveManager& m) { return m.finishingShotDue(); });
  };
  r.shootFinishingShot = [](const iw::Transform& gunPoint, iw::Vector3 hitPoint) {
    // Capturing by reference is enough because the call runs before the hook returns.
    with(BulletCamController::Instance, [&](BulletCamController& c) { c.ShootActionBullet(gunPoint, hitPoint); });
  };
  r.finishingShotRunning = [] {
    return ask(BulletCamController::Instance, false, [](BulletCamController& c) { return c.bulletCamEnabled; });
  };

  r.pickupOffered = [](iw::kit::KitPickup& pickup, bool inside) {
    with(CustomCharacterController::instance, [&](CustomCharacterController& c) { c.pickupOffered(pickup, inside); });
  };
  r.pickupMessage = GamePickup::showCollected;
}
