#pragma once
// The audio output. Headless, it keeps a journal of the latest kJournalCapacity starts and stops
// (listeners see every one as it happens: the transcript prints them all); it also holds the sound
// list that clips come from. Sounds play in real time: the time scale does not slow them.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"

namespace iw {

class AudioPlayer;
class Engine;

struct AudioEvent {
  enum class Kind { Start, Stop, End, OneShot };
  Kind kind;
  double time;  // real time since the engine started
  std::string clip;
  std::string source;  // the object path of the player, or "point (x, y, z)" for one-shots at a point
  float volume;
};

const char* audioEventName(AudioEvent::Kind kind);

class AudioDevice {
 public:
  // A session plays sounds for as long as it runs; the journal keeps only the latest ones.
  static constexpr std::size_t kJournalCapacity = 256;

  AudioDevice(Engine& engine, std::filesystem::path soundList);

  // The clip of the sound list with this name, or null. Throws SceneError when the list is unsound.
  const AudioClip* clip(std::string_view name);

  // Called by players.
  void started(AudioPlayer& player);
  void stopped(AudioPlayer& player);
  void oneShot(const AudioClip& clip, std::string source, float volume);

  // The latest events, oldest first.
  const std::deque<AudioEvent>& journal() const { return journal_; }
  void addListener(std::function<void(const AudioEvent&)> listener) { listeners_.push_back(std::move(listener)); }

  // Ends the players whose clip has run out; the engine calls it once a frame.
  void update();

 private:
  void record(AudioEvent event);
  void loadList();

  Engine& engine_;
  std::filesystem::path soundList_;
  std::optional<std::vector<std::unique_ptr<AudioClip>>> clips_;
  std::vector<Handle<AudioPlayer>> playing_;
  std::deque<AudioEvent> journal_;
  std::vector<std::function<void(const AudioEvent&)>> listeners_;
};

}  // namespace iw
