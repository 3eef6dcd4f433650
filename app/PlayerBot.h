#pragma once
// The player bot: plays matches as a person would, only through what a player can touch: the
// buttons on screen (the objective panel's OK, pause and resume, the result panels' way on, the
// rate-us prompt) and the touch controls (look drag, move stick, "Fire"). From the main menu it
// starts the chosen match the way the menu does (the profile keys, then the scene load). After each
// match it writes one result line to the engine's transcript.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "kit/GameMode.h"

namespace iw {
class Button;
class Camera;
class Engine;
class GameObject;
struct SceneInfo;
}  // namespace iw

namespace iw::kit {
class PlayerCharacter;
}

namespace iw::app {

class TranscriptWriter;

struct BotOptions {
  std::optional<kit::GameMode> mode;  // waves or team battle; the profile's choice when absent
  std::optional<int> map;             // 0 to 3
  std::optional<int> level;           // 0 to 19, on the chosen map
  int matches = 1;                    // the session ends after this many results
};

class PlayerBot {
 public:
  PlayerBot(Engine& engine, BotOptions options);

  // Reads the screen and works the controls for the coming frame.
  void beforeFrame();
  int matchesPlayed() const { return played_; }

 private:
  void sceneLoaded(const SceneInfo& scene);
  void startMatchFromMenu();
  bool workPanels();  // presses a button when a panel asks for one; true while a panel is up
  void reportResult(bool won);
  void fight();
  GameObject* chooseTarget(Vector3 eye);
  // Whether the first thing on the line from the eye to `point` belongs to `fighter`.
  bool inView(Vector3 eye, Vector3 point, const GameObject& fighter) const;
  bool pressIn(GameObject* panel, const std::string& buttonName);
  bool pressNamed(const std::string& name);  // an active button anywhere, by its object's name
  // The first pressable button below `panel` other than `except`.
  bool pressFirst(GameObject* panel, const Button* except = nullptr);
  const Button* currentWeaponButton() const;  // the weapon panel's button of the weapon in hand
  void usePickupsAndMedikits();
  bool goForTheFlag(Vector3 eye);
  void walkTo(const kit::PlayerCharacter& player, const Camera& camera, Vector3 point, float stopAt);
  void walk(const kit::PlayerCharacter& player, bool forward);
  // Drags the look a share of the way towards `toward` (level: towards the horizon in that
  // direction); returns the yaw and pitch still off, in degrees.
  Vector2 dragTowards(const Camera& camera, Vector3 toward, bool level);
  // True once `screen` has been in view this long (real time); another screen starts the count anew.
  bool waited(const void* screen, double realSeconds);
  bool hasPressable(GameObject* panel) const;

  Engine& engine_;
  BotOptions options_;
  TranscriptWriter& transcript_;
  int played_ = 0;
  bool inMenu_ = false;
  bool inMatch_ = false;
  bool matchStarted_ = false;  // the objective panel was confirmed
  bool paused_ = false;
  bool pausedOnce_ = false;
  bool switchedWeapon_ = false;
  bool giftTaken_ = false;
  int cashBefore_ = 0;
  double startTime_ = 0.0;
  double startRealTime_ = 0.0;
  const void* screen_ = nullptr;  // what the bot is looking at, and since when (real time)
  double screenSince_ = 0.0;
  Handle<kit::PlayerCharacter> player_;  // the match's player, found as its scene loads
  Handle<GameObject> target_;
  double nextTargetCheck_ = 0.0;
  double triggerFrom_ = 0.0;
  double nextGrenade_ = 0.0;  // game time from which the bot fires at the current target
  Vector3 lastPosition_{0.0f};
  double stuckSince_ = 0.0;
  double strafeUntil_ = 0.0;
  float strafe_ = 1.0f;
};

}  // namespace iw::app
