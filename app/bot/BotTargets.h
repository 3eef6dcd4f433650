#pragma once
// What the player bot fights, chosen only from what it saw and heard: the nearest foe in view; else
// the foe it saw last, where it was last seen (for a few seconds); else where a shot or blast heard
// lately seemed to come from, unless a team mate stood about there. A fighter it has neither seen nor heard is never
// a target. A place the bot went to and found empty is dropped (`searched`). The eyes look every
// kLookInterval of game time (a glance, not a ray cast every frame); the ears take in every sound.
#include <optional>
#include <vector>

#include "app/bot/BotEars.h"
#include "app/bot/BotEyes.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace iw {
class Engine;
class GameObject;
}  // namespace iw

namespace iw::app {

class BotTargets {
 public:
  static constexpr double kLookInterval = 0.1;  // seconds of game time between two looks
  static constexpr double kHuntTime = 8.0;      // seconds a foe out of view is still gone after
  static constexpr double kHearingTime = 3.0;   // and a sound

  struct Target {
    Handle<GameObject> who;  // the figure, when it was seen
    Vector3 point{0.0f};     // where it is (in view), was last seen, or was heard
    Vector3 head{0.0f};      // in view: its highest part that showed, relative to its feet
    Vector3 body{0.0f};      // and its lowest
    bool inView = false;
    double since = 0.0;  // game time it was seen or heard
  };

  explicit BotTargets(Engine& engine) : engine_(engine), eyes_(engine), ears_(engine) {}

  // Listens, and looks when a look is due (or `lookNow`).
  void update(bool lookNow = false);
  std::optional<Target> choose() const;
  // The bot went to `target`'s place and nothing was there.
  void searched(const Target& target);
  // Whether a foe was in view at the last look.
  bool foeInView() const { return eyes_.nearestFoeInView() != nullptr; }
  const BotEyes& eyes() const { return eyes_; }
  // A new scene: nothing seen or heard there yet.
  void reset();

 private:
  bool dropped(const BotEyes::Figure& figure) const;
  bool byATeamMate(const BotEars::Sound& sound) const;

  Engine& engine_;
  BotEyes eyes_;
  BotEars ears_;
  double nextLook_ = 0.0;
  std::vector<std::pair<Handle<GameObject>, double>> searched_;  // figures and when they were seen
  double searchedSounds_ = -1.0;                                 // sounds up to this time were gone after
};

}  // namespace iw::app
