#pragma once
// The calls the kit makes into the running match at fixed moments: deaths with their side, the
// registry leave, the kill feed, the end-of-match check, head shots, the player's death and revival.
// The game fills the hooks in when its match objects exist; an empty hook is skipped, so the kit
// fights the same way in a scene without a match (the duel, tests). One per engine.
#include <functional>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "kit/GameMode.h"

namespace iw {
class Engine;
class Transform;
}  // namespace iw

namespace iw::kit {

class MatchReports {
 public:
  explicit MatchReports(Engine&) {}
  static MatchReports& of(Engine& engine);

  // The mode of the match the running scene plays; none outside a match.
  std::function<std::optional<GameMode>()> matchMode;
  // Whether fighters may shoot at all (no once a match has ended).
  std::function<bool()> fightersMayShoot;

  // A computer-controlled fighter died; `side` 1 is the player's side.
  std::function<void(int side)> fighterDied;
  // A fighter left the kit's registry of live fighters (on its death).
  std::function<void()> fighterLeftRegistry;
  // The names of the next kill-feed entry, and showing the entry.
  std::function<void(const std::string& killer, const std::string& killed)> killNames;
  std::function<void()> showKillBar;
  // After a fighter died through the death operation (replaced by its dead body).
  std::function<void()> checkAllEnemiesDead;
  // The player's head-shot kill, after the kit paid its 50 cash.
  std::function<void()> headShot;
  // The player's death in a waves match.
  std::function<void()> playerDiedInWaves;
  // The player's revival: the revival screen shown (true) or hidden again (false, with the zoom
  // overlay); in a team battle the player back at the spawn point and one point to the other side.
  std::function<void(bool shown)> revivalScreen;
  std::function<void()> placePlayerAtSpawn;
  std::function<void()> opponentScored;
  // The player's shot hit an enemy's body part: the match may take it over as the finishing shot,
  // fired from `gunPoint` at `hitPoint` (true: the shot is running and deals its own damage).
  std::function<bool(const Transform& gunPoint, Vector3 hitPoint)> finishingShot;
  std::function<bool()> finishingShotRunning;

  std::optional<GameMode> mode() const { return matchMode ? matchMode() : std::nullopt; }
  bool mayShoot() const { return !fightersMayShoot || fightersMayShoot(); }
  bool inFinishingShot() const { return finishingShotRunning && finishingShotRunning(); }

  template <class Hook, class... Args>
  static void call(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
  }
};

}  // namespace iw::kit
