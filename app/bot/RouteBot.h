#pragma once
// The player bot's part for the matches that are walked rather than waited for: a story route (to
// each checkpoint, its flag and the final point, fighting the waves on the way) and a level of the
// level framework (its objective, its fights, its destination). It works the panels of the level
// framework's screen (by object path), tells the bot where to walk when no enemy is in sight, and
// has the session's record write the result line of these matches. Like the bot it only uses what
// the screen shows: the panels, the enemy bar, and the markers it has seen over the objectives.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace iw {
class Camera;
class Engine;
class GameObject;
struct SceneInfo;
}  // namespace iw

namespace iw::app {

struct MatchSheet;
class PlayerBot;

class RouteBot {
 public:
  enum class Kind { None, Story, Level };

  explicit RouteBot(PlayerBot& bot);

  // A scene came up: whether it is the story or the level framework (the bot then plays it).
  bool sceneLoaded(const SceneInfo& scene);
  Kind kind() const { return kind_; }
  // The level framework's screen: works its panels and fights; false outside a level.
  bool playLevel();
  // No enemy to fight: walks at the objective's marker seen last. False when it has seen none.
  bool walkOn(const Camera& camera);
  // The result line of a story; false outside one.
  bool reportStoryResult(bool won);

 private:
  void reportLevelResult(bool won);
  // Counts the result, presses the panel's way on and has the record write the result line.
  void finish(MatchSheet& sheet, GameObject* panel, const char* wayOn);

  PlayerBot& bot_;
  Engine& engine_;
  Kind kind_ = Kind::None;
  bool started_ = false;  // the objective was confirmed
};

}  // namespace iw::app
