#pragma once
// The one way from the kit into the game: the calls the kit makes at fixed moments (deaths with
// their side and their count, the registry leave, the kill feed, the end-of-match check, head shots,
// the player's death and revival, the end of the kit's waves, the finishing shot, the pickups' buttons and messages).
// The game connects every hook once per engine, each to one game method that finds its receiver when it is called; an
// empty hook is skipped, so the kit fights the same way without a game (the kit's own tests). One per engine.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace iw {
class Engine;
class Transform;
}  // namespace iw

namespace iw::kit {

class KitPickup;

class MatchReports {
 public:
  explicit MatchReports(Engine&) {}
  static MatchReports& of(Engine& engine);

  // Set by the game once it has filled the hooks of this engine.
  bool connected = false;

  // Whether fighters may shoot at all (no once a match has ended).
  std::function<bool()> fightersMayShoot;

  // A computer-controlled fighter died: the match counts the death and answers with the count of
  // such deaths so far (0 when nothing counts them).
  std::function<int()> countFighterDeath;
  // A computer-controlled fighter died; `side` 1 is the player's side.
  std::function<void(int side)> fighterDied;
  // A fighter left the kit's registry of live fighters (on its death).
  std::function<void()> fighterLeftRegistry;
  // The names of the next kill-feed entry, and showing the entry.
  std::function<void(const std::string& killer, const std::string& killed)> killNames;
  std::function<void()> showKillBar;
  // After a fighter died through the death operation (replaced by its dead body).
  std::function<void()> checkAllEnemiesDead;
  // The player's head-shot kill, after the kit paid its cash.
  std::function<void()> headShot;
  // The player's death in a waves match.
  std::function<void()> playerDiedInWaves;
  // The kit's wave manager sent its last wave and it is down.
  std::function<void()> wavesOver;
  // The player's revival: the revival screen shown (true) or hidden again (false, with the zoom
  // overlay); the player back at the spawn point, and in a team battle one point to the other side.
  std::function<void(bool shown)> revivalScreen;
  std::function<void()> placePlayerAtSpawn;
  std::function<void()> opponentScored;
  // The player's shot hit an enemy's body part: whether the match wants it as the finishing shot,
  // the shot fired from `gunPoint` at `hitPoint`, and whether it is running (it deals its own damage).
  std::function<bool()> finishingShotDue;
  std::function<void(const Transform& gunPoint, Vector3 hitPoint)> shootFinishingShot;
  std::function<bool()> finishingShotRunning;
  // A button-driven pickup: the player stepped into (true) or out of (false) it; leaving includes
  // the pickup going away while the player stands in it.
  std::function<void(KitPickup& pickup, bool inside)> pickupOffered;
  // A pickup's message ("Health +25") for the match's collected-items label.
  std::function<void(const std::string& message)> pickupMessage;

  bool mayShoot() const { return !fightersMayShoot || fightersMayShoot(); }
  bool inFinishingShot() const { return finishingShotRunning && finishingShotRunning(); }

  template <class Hook, class... Args>
  static void call(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
  }
};

}  // namespace iw::kit
