#pragma once
// The player bot's part for the matches that are walked rather than waited for: a story route (to
// each shown checkpoint, its flag and the final point, fighting the waves on the way) and a level of
// the level framework (its objective, its fights, its destination). It works the panels of the
// level framework's screen, tells the bot where to walk when no enemy is in sight, and prints the
// result line of these matches. Like the bot it only uses what the screen shows: the objective,
// the panels, and the markers the scene shows (checkpoints, flags, destinations).
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace iw {
class Camera;
class Engine;
class GameObject;
}  // namespace iw

namespace iw::kit {
class PlayerCharacter;
}

namespace iw::app {

class PlayerBot;

class RouteBot {
 public:
  enum class Kind { None, Story, Level };

  explicit RouteBot(PlayerBot& bot);

  // A scene came up: whether it is a story or a level of the level framework (the bot then plays it).
  bool sceneLoaded();
  Kind kind() const { return kind_; }
  // The level framework's screen: works its panels and fights; false outside a level.
  bool playLevel();
  // No enemy to fight: walks at the nearest marker the scene shows. False when there is none.
  bool walkOn(const kit::PlayerCharacter& player, const Camera& camera);
  // The result line of a story; false outside one.
  bool reportStoryResult(bool won);

 private:
  void reportLevelResult(bool won);
  // Counts the result, presses the panel's way on and prints the result line.
  void finish(const char* outcome, const std::string& reason, int headShots, int payout, int level, GameObject* panel,
              const char* wayOn);
  GameObject* nearestMarker(Vector3 from) const;

  PlayerBot& bot_;
  Engine& engine_;
  Kind kind_ = Kind::None;
  bool started_ = false;  // the objective was confirmed
};

}  // namespace iw::app
