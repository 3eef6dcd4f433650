/*
 * Turns one-shot entries of the audio journal into blurred sounds around the main camera. listen()
 * finds the entries not yet taken in and passes the one-shots to hear(), which places the source,
 * drops what is too near, too far or too muffled, and stores a guess. pointOf() and rangeOf() read
 * the source text with two small helpers that cut what they match off its front. An entry listened
 * to while there is no main camera counts as taken in and is not heard later.
 */
#include "app/bot/BotEars.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/world/Camera.h"

namespace iw::app {
namespace {

// The number at the start of `text` (after spaces), and the rest after it.
std::optional<float> number(std::string_view& text) {
  // strtof needs a terminated string, which a view does not promise. It skips leading spaces
  // itself, and on failure `text` stays untouched.
  std::string copy(text);
  const char* begin = copy.c_str();
  char* end = nullptr;
  float value = std::strtof(begin, &end);
  if (end == begin) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - begin));
  return value;
}

// Leading spaces are gone even when the expected text is not there and the result is false.
bool skip(std::string_view& text, std::string_view expected) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!text.starts_with(expected)) return false;
  text.remove_prefix(expected.size());
  return true;
}

}  // namespace

std::optional<Vector3> BotEars::pointOf(std::string_view source) {
  if (!skip(source, "point (")) return std::nullopt;
  Vector3 point{0.0f};
  for (int axis = 0; axis < 3; ++axis) {
    std::optional<float> value = number(source);
    if (!value || !skip(source, axis < 2 ? "," : ")")) return std::nullopt;
    point[axis] = *value;
  }
  return point;
}

std::optional<float> BotEars::rangeOf(std::string_view source) {
  // Searches from the back, and the 7 is the length of " range ". "range 5 to 60" reads 5, then
  // "to", and gives 60; "range 5" gives 5. A "to" without a number after it gives nothing, so
  // hear() falls back to kHearingRange.
  std::size_t at = source.rfind(" range ");
  if (at == std::string_view::npos) return std::nullopt;
  source.remove_prefix(at + 7);
  std::optional<float> range = number(source);
  if (range && skip(source, "to")) return number(source);
  return range;
}

void BotEars::listen() {
  const std::deque<AudioEvent>& journal = engine_.audio().journal();
  // The place in the journal is a time plus the number of entries taken at that time. If two were
  // taken at 3.0 and the journal now holds three at 3.0 and one at 3.5, two are skipped, the third
  // is taken, and the count restarts at 1 for 3.5.
  double newest = lastTime_;
  std::size_t atNewest = takenAtLastTime_, atLast = 0;
  for (const AudioEvent& event : journal) {
    if (event.time < lastTime_) continue;
    // Entries of the same moment as the last one taken in: skip as many as were taken then.
    if (event.time == lastTime_ && ++atLast <= takenAtLastTime_) continue;
    if (event.time > newest) {
      newest = event.time;
      atNewest = 0;
    }
    // Counts entries of every kind, as the skip above does; counting one-shots alone would make
    // the two disagree.
    ++atNewest;
    if (event.kind == AudioEvent::Kind::OneShot) hear(event.clip, event.source);
  }
  lastTime_ = newest;
  takenAtLastTime_ = atNewest;
}

bool BotEars::walled(Vector3 ear, Vector3 point) const {
  Vector3 way = point - ear;
  float length = glm::length(way);
  if (length < 1e-3f) return false;
  // Walls and cover stand still without a body; figures and things in flight do not muffle.
  auto wall = [](const Collider& collider) { return !collider.attachedRigidbody() && !collider.movesItself(); };
  return PhysicsWorld::of(engine_).raycast(ear, way, length, PhysicsWorld::kAllLayers, false, wall).has_value();
}

void BotEars::hear(const std::string& clip, const std::string& source) {
  const Camera* camera = Camera::main(engine_);
  if (!camera) return;
  std::optional<Vector3> point = pointOf(source);
  if (!point) {
    // A source that does not start with a point is looked up as an object's name.
    const GameObject* object = engine_.find(source);
    if (!object) return;
    point = object->transform().position();
  }
  const Transform& view = camera->transform();
  Vector3 ear = view.position();
  Vector3 offset = *point - ear;
  float distance = glm::length(offset);
  float reach = rangeOf(source).value_or(kHearingRange);
  if (distance < kOwnRadius || distance > reach) return;
  // A wall shortens the default 60 m to 21 m: a sound 30 m away is lost, while one at 15 m is
  // heard with an edge of 0.71 instead of 0.25, so it is blurred more as well.
  if (walled(ear, *point)) {
    reach *= kThroughWalls;
    if (distance > reach) return;
  }
  // The blur grows with how far out in its reach the sound was.
  float edge = distance / reach;
  // The two parts add up: the spread is 4 degrees plus up to 25, so 29 at the very edge.
  std::normal_distribution<float> bearingError(0.0f, kNearBearingError + kBearingError * edge);
  std::normal_distribution<float> distanceError(0.0f, kDistanceError * edge);
  Vector3 forward = view.forward();
  float bearing = glm::degrees(std::atan2(offset.x, offset.z) - std::atan2(forward.x, forward.z));
  bearing = std::remainder(bearing + bearingError(blur_), 360.0f);
  // A large negative error could make the factor zero or less; the floor keeps the guess in front
  // of the listener along the bearing.
  float guessed = std::max(kOwnRadius, distance * (1.0f + distanceError(blur_)));
  float heading = std::atan2(forward.x, forward.z) + glm::radians(bearing);
  // On the ground the listener stands on: a sound says nothing of its height.
  Vector3 feet = camera->transform().root().position();
  Vector3 guess = feet + Vector3{std::sin(heading), 0.0f, std::cos(heading)} * guessed;
  sounds_.push_back(Sound{clip, bearing, guessed, guess, engine_.time().time});
  if (sounds_.size() > kKept) sounds_.pop_front();
}

const BotEars::Sound* BotEars::latest(double seconds) const {
  if (sounds_.empty() || engine_.time().time - sounds_.back().time > seconds) return nullptr;
  return &sounds_.back();
}

}  // namespace iw::app
