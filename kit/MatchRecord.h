#pragma once
// What the running match is: its mode, map, level, endless-run choice and the scene that plays it.
// The game fills it once, as a gameplay scene starts and before its objects awake, from what the
// menu chose; any other scene empties it. Kit, game and session read the match from here, never
// from the profile. One per engine.
#include <optional>
#include <string>

#include "kit/GameMode.h"

namespace iw {
class Engine;
}

namespace iw::kit {

struct RunningMatch {
  GameMode mode = GameMode::Waves;
  int map = 0;    // the map the menu chose (0 to 3)
  int level = 0;  // the level the menu chose on that map (0 to 19)
  // The endless run (true) or the level-based reading (false) of a match; none when the menu chose
  // neither. A match's enemy counter turns it to the level-based reading as it starts.
  std::optional<bool> infiniteRun;
  int sceneIndex = -1;  // the scene that plays it: build index and name
  std::string sceneName;
};

class MatchRecord {
 public:
  explicit MatchRecord(Engine&) {}
  static MatchRecord& of(Engine& engine);

  void start(RunningMatch match) { match_ = std::move(match); }
  void clear() { match_.reset(); }
  void setInfiniteRun(bool infinite);

  // The running match; none outside a match.
  const std::optional<RunningMatch>& match() const { return match_; }
  std::optional<GameMode> mode() const;
  // Whether the running match is of `mode` (false outside a match).
  bool plays(GameMode mode) const { return match_ && match_->mode == mode; }
  std::optional<bool> infiniteRun() const { return match_ ? match_->infiniteRun : std::nullopt; }
  // The map and level of the running match; 0 outside a match.
  int map() const { return match_ ? match_->map : 0; }
  int level() const { return match_ ? match_->level : 0; }

 private:
  std::optional<RunningMatch> match_;
};

}  // namespace iw::kit
