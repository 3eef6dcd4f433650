#pragma once
// The player bot: plays matches as a person would, only through what a player can touch: the
// buttons on screen (the objective panel's OK, pause and resume, the result panels' way on, the
// rate-us prompt) and the touch controls (look drag, move stick, "Fire"). On the main menu it works
// the screens through to the chosen match (MenuPlayer). After each match it writes one result line to
// the engine's transcript and leaves by the result panel: Next after a win, Home when it lost, has something to buy or
// has played its last match (the session ends as the menu opens).
#include <cstdint>
#include <optional>
#include <string>

#include "app/MenuPlayer.h"
#include "app/RouteBot.h"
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

// The first match's choice on the menu screens; later matches go on as a player would.
struct BotOptions {
  std::optional<kit::GameMode> mode;  // waves, story or team battle; waves when absent
  std::optional<int> map;             // 0 to 3; the map the screen highlights when absent
  std::optional<int>
      level;        // 0 to 19 on the chosen map (or the level framework's level); the newest open one when absent
  int matches = 1;  // the session ends after this many results
};

class PlayerBot {
 public:
  PlayerBot(Engine& engine, BotOptions options);

  // Reads the screen and works the controls for the coming frame.
  void beforeFrame();
  int matchesPlayed() const { return played_; }
  // Why the bot could not go on (a locked mode, map or level it was asked to play), or none.
  const std::optional<std::string>& failure() const { return menu_.failure(); }
  // Whether the bot ended the session as one it cannot finish (the transcript says why).
  bool gaveUp() const { return gaveUp_; }

 private:
  // Walks the story routes and plays the level framework's levels with this bot's fight and walk.
  friend class RouteBot;
  void sceneLoaded(const SceneInfo& scene);
  // Ends the session with a transcript line saying why the bot cannot go on.
  void giveUp(const std::string& why);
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
  int weaponInHand() const;                   // its number, or -1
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
  MenuPlayer menu_;
  int played_ = 0;
  bool inMenu_ = false;
  bool inMatch_ = false;
  bool gaveUp_ = false;
  bool matchStarted_ = false;  // the objective panel was confirmed
  bool paused_ = false;
  bool pausedOnce_ = false;
  bool switchedWeapon_ = false;
  bool giftTaken_ = false;
  int cashBefore_ = 0;
  int startWeapon_ = -1;  // the weapon the player took into the match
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
  RouteBot route_{*this};
};

}  // namespace iw::app
