#pragma once
// The player bot: plays matches as a person would, only through what a player can touch: the
// buttons on screen (the objective panel's OK, pause and resume, the result panels' way on, the
// rate-us prompt) and the touch controls (look drag, move stick, "Fire"). From the main menu it
// starts the chosen match the way the menu does (the profile keys, then the scene load). After each
// match it prints one result line.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace iw {
class Engine;
class GameObject;
struct SceneInfo;
}  // namespace iw

namespace iw::app {

struct BotOptions {
  std::optional<int> mode;   // 0 waves, 2 team battle; the profile's choice when absent
  std::optional<int> map;    // 0 to 3
  std::optional<int> level;  // 0 to 19, on the chosen map
  int matches = 1;           // the session ends after this many results
};

class PlayerBot {
 public:
  PlayerBot(Engine& engine, BotOptions options, std::ostream& out);

  // Reads the screen and works the controls for the coming frame.
  void beforeFrame();
  int matchesPlayed() const { return played_; }

 private:
  void sceneLoaded(const SceneInfo& scene);
  void startMatchFromMenu();
  bool workPanels();   // presses a button when a panel asks for one; true while a panel is up
  void reportResult(bool won);
  void fight();
  GameObject* chooseTarget(Vector3 eye);
  // Whether the first thing on the line from the eye to `point` belongs to `fighter`.
  bool inView(Vector3 eye, Vector3 point, const GameObject& fighter) const;
  bool pressIn(GameObject* panel, const std::string& buttonName);
  bool waited(double realSeconds);  // true once the screen has been up this long

  Engine& engine_;
  BotOptions options_;
  std::ostream& out_;
  int played_ = 0;
  bool inMenu_ = false;
  bool inMatch_ = false;
  bool matchStarted_ = false;  // the objective panel was confirmed
  bool paused_ = false;
  bool pausedOnce_ = false;
  int cashBefore_ = 0;
  double startTime_ = 0.0;
  double screenSince_ = -1.0;  // real time at which the current panel was first seen
  Handle<GameObject> target_;
  double nextTargetCheck_ = 0.0;
  double triggerFrom_ = 0.0;  // game time from which the bot fires at the current target
  Vector3 lastPosition_{0.0f};
  double stuckSince_ = 0.0;
  double strafeUntil_ = 0.0;
  float strafe_ = 1.0f;
};

}  // namespace iw::app
