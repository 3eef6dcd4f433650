#pragma once
// What the player bot hears, as a player with sound on would: the one-shot sounds of the audio
// journal (shots, hits, blasts) placed in the world, as a direction relative to the main camera and
// a distance; sounds beyond their range, and the player's own (within kOwnRadius of the camera), are
// not heard. A sound at a point carries it in its journal entry ("point (x, y, z) ..."); one played on
// an object sounds where that object is. It keeps the latest kKept sounds.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace iw {
class Engine;
}

namespace iw::app {

class BotEars {
 public:
  static constexpr std::size_t kKept = 32;
  static constexpr float kOwnRadius = 1.5f;  // metres around the camera: the player's own sounds

  struct Sound {
    std::string clip;
    Vector3 position{0.0f};
    float bearing = 0.0f;  // degrees from the view's forward, level; positive to the right
    float distance = 0.0f;
    double time = 0.0;  // game time when heard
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

  Engine& engine_;
  std::deque<Sound> sounds_;
  double lastTime_ = -1.0;  // journal time of the latest entry taken in
  std::size_t takenAtLastTime_ = 0;
};

}  // namespace iw::app
