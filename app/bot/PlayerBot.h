#pragma once
// The player bot: plays matches as a person would, only through what a player can touch: the
// buttons on screen (the objective panel's OK, pause and resume, the weapon panel, the result
// panels' way on, the rate-us prompt) and the touch controls (look drag, move stick, "Fire",
// "Reload", "Throw Grenade"). It knows only what a player could: the figures its camera shows and
// the sounds it hears (BotTargets), the markers over objectives it sees, the HUD (health bar, the
// weapon's name and rounds, medikit and grenade counts, the enemy counter, the pickup buttons
// offered: HudReader) and the map's walkable ground. Panels are found by their object paths. It
// reloads when it has a moment, fights with the dearest weapon it owns (the weapon panel lists them in
// the shop's order), changes to the dearest other one when the one in hand is empty, and goes for
// ammunition and weapons it sees lying about then. On the main menu it works the screens
// through to the chosen match (MenuPlayer). After each match the session's record writes one result
// line (MatchSheet) and the bot leaves by the result panel: Next after a win, Home when it lost, has
// something to buy or has played its last match (the session ends as the menu opens).
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/bot/BotAim.h"
#include "app/bot/BotTargets.h"
#include "app/bot/HudReader.h"
#include "app/bot/MenuPlayer.h"
#include "app/bot/RouteBot.h"
#include "app/session/MatchSheet.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "kit/GameMode.h"

namespace iw {
class Button;
class Camera;
class Engine;
class GameObject;
struct SceneInfo;
}  // namespace iw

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
  const std::optional<BotEyes::Marker>& marker() const { return marker_; }
  void sceneLoaded(const SceneInfo& scene);
  // Ends the session with a transcript line saying why the bot cannot go on.
  void giveUp(const std::string& why);
  bool workPanels();  // presses a button when a panel asks for one; true while a panel is up
  void reportResult(bool won);
  // Completes the sheet with the cash before and after and the match's time, and writes its line.
  void recordResult(MatchSheet& sheet);
  void fight();
  // Fights what the bot saw or heard: aims at it, fires once it is in view and under the crosshair,
  // walks at it until near (unless `holdGround`); false when there is nothing.
  bool engage(const Camera& camera, bool holdGround);
  // Nothing seen or heard: turns the view round to look about, and after about a full turn walks on
  // to another place of the map, as a player who knows the map would.
  void lookAbout(const Camera& camera);
  // The gun in hand as the HUD shows it: reloads when it may, and when it is empty changes to
  // another weapon owned (by the weapon panel); true while it is busy with that.
  bool tendTheGun();
  // Whether the HUD shows the weapon in hand with nothing loaded or carried.
  bool gunEmpty() const;
  // The HUD's object paths of this screen (the level framework lays it out otherwise).
  std::string_view hudPath(std::string_view matchPath, std::string_view levelPath) const;
  // A shown panel by its object path, or null.
  GameObject* shownPanel(std::string_view path) const;
  bool pressIn(GameObject* panel, const std::string& buttonName);
  bool pressNamed(std::string_view name);  // a shown button, by its object's name or path
  bool pressFirst(GameObject* panel);      // the first pressable button below `panel`
  void usePickupsAndMedikits();
  // In a waves match, once the enemy counter is down to half: the flag's marker, when it was seen.
  bool goForTheFlag() const;
  // A pickup in view and near, looked for now and then while nothing else is going on; null if none.
  // With an empty gun only ammunition and weapons count, and from further away.
  GameObject* pickupInView(Vector3 feet);
  // The markers in view now; the nearest is remembered until it goes out.
  void lookForMarkers();
  Vector3 feet() const;  // where the player stands: under the camera
  void walkTo(const Camera& camera, Vector3 point, float stopAt);
  void walk(bool forward);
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
  bool changingWeapon_ = false;            // the weapon panel was opened for an empty gun
  std::vector<std::string> emptyWeapons_;  // the weapons the HUD showed empty this match, by name
  std::map<std::string, int> fullClips_;   // the most rounds the HUD showed loaded, by weapon name
  int cashBefore_ = 0;
  std::optional<int> startWeapon_;  // for the record: the weapon the player took into the match
  double startTime_ = 0.0;
  double startRealTime_ = 0.0;
  const void* screen_ = nullptr;  // what the bot is looking at, and since when (real time)
  double screenSince_ = 0.0;
  std::optional<int> shownTotal_;  // the result's total as the statistics last showed it
  BotAim aim_{engine_};
  BotTargets targets_{engine_};
  HudReader hud_{engine_};
  Handle<GameObject> target_;        // the figure fought last, for the reaction to a new one
  double lookingSince_ = -1.0;       // game time the bot began looking about, or -1
  std::optional<Vector3> wanderTo_;  // the place it walks to, looking about, and since when
  double wanderSince_ = 0.0;
  std::minstd_rand wanderRandom_{15};  // its own choice of places: the game's draws stay the game's
  double huntedSince_ = -1.0;          // when the place sought was seen or heard, and since when it is sought
  double huntStarted_ = 0.0;
  double nextPickupLook_ = 0.0;
  Handle<GameObject> pickup_;                     // the pickup the bot walks to
  std::vector<GameObject*> tagged_;               // the last pickup search's, kept for its buffer
  mutable std::vector<Button*> buttons_;          // the last panel's buttons, kept for their buffer
  std::vector<Vector3> corners_;                  // the last planned way's, kept for its buffer
  std::vector<Handle<GameObject>> pickupsTaken_;  // and those it reached, not to go to again
  double triggerFrom_ = 0.0;                      // game time from which the bot fires at the current target
  double nextGrenade_ = 0.0;
  std::optional<BotEyes::Marker> marker_;  // the objective's marker seen last
  std::optional<Vector3> lastObjective_;   // and where it stood, kept after it went out
  Vector3 lastPosition_{0.0f};
  double stuckSince_ = 0.0;
  double strafeUntil_ = 0.0;
  float strafe_ = 1.0f;
  RouteBot route_{*this};
};

}  // namespace iw::app
