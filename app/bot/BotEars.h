#pragma once
// What the player bot hears, as a player with sound on would: the one-shot sounds of the audio
// journal (shots, hits, blasts), each as a bearing relative to the main camera and a rough
// distance, never as a point. Hearing fades with range: a sound carries kHearingRange (or the range
// its journal entry names, "range R" or "range A to B": the far end), a wall between it and the ear
// cuts that to kThroughWalls of it, and beyond it nothing is heard. The nearer a sound within its
// reach, the truer its bearing and distance; towards the edge of hearing both blur (kBearingError,
// kDistanceError at the edge). The player's own sounds (within kOwnRadius of the camera) are not
// heard. It keeps the latest kKept sounds.
#include <cstddef>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace iw {
class Engine;
}

namespace iw::app {

class BotEars {
 public:
  static constexpr std::size_t kKept = 32;
  static constexpr float kOwnRadius = 1.5f;         // metres around the camera: the player's own sounds
  static constexpr float kHearingRange = 60.0f;     // metres a sound carries in the open
  static constexpr float kThroughWalls = 0.35f;     // the share of it left behind a wall
  static constexpr float kBearingError = 25.0f;     // degrees of spread of the bearing at the edge of hearing
  static constexpr float kDistanceError = 0.5f;     // and of the distance, as a share of it
  static constexpr float kNearBearingError = 4.0f;  // degrees, however near

  struct Sound {
    std::string clip;
    float bearing = 0.0f;   // degrees from the view's forward, level; positive to the right, as heard
    float distance = 0.0f;  // metres, as guessed
    Vector3 guess{0.0f};    // the point bearing and distance put it at, level with the listener's feet
    double time = 0.0;      // game time when heard
  };

  explicit BotEars(Engine& engine) : engine_(engine) {}

  // Takes in the journal's entries since the last call.
  void listen();
  const std::deque<Sound>& sounds() const { return sounds_; }
  // The latest sound heard within the last `seconds` of game time.
  const Sound* latest(double seconds) const;

  // The world point of a journal source "point (x, y, z) ...", and the range it names ("range R" or
  // "range A to B": the far end), if it names one.
  static std::optional<Vector3> pointOf(std::string_view source);
  static std::optional<float> rangeOf(std::string_view source);

 private:
  void hear(const std::string& clip, const std::string& source);
  // Whether level geometry stands between the ear and `point`.
  bool walled(Vector3 ear, Vector3 point) const;

  Engine& engine_;
  std::deque<Sound> sounds_;
  double lastTime_ = -1.0;  // journal time of the latest entry taken in
  std::size_t takenAtLastTime_ = 0;
  std::minstd_rand blur_{29};  // the ear's own errors: the game's draws stay the game's
};

}  // namespace iw::app
