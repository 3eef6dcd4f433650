#pragma once
// The writer every transcript line goes through. It stamps each line with the scaled time and
// prints it as text, as result lines only (quiet) or as one JSON object per line, and hands every
// line's facts to its listeners whatever it prints (a batch of sessions counts them).
//
// It says what the clock does: a stop of the game's clock reads "paused: <panel>" (the on-screen panel
// shown as the clock stopped, or the frame before), its restart "resumed", other changes "time scale
// <value>"; a stop undone within the same frame is no pause and is not printed.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/session/TranscriptLine.h"
#include "engine/core/Handle.h"

namespace iw {
class Engine;
class GameObject;
}  // namespace iw

namespace iw::app {

enum class TranscriptStyle { Text, Quiet, Json };

class TranscriptWriter {
 public:
  explicit TranscriptWriter(Engine& engine);
  // The engine's writer, made on first use (printing nothing until given an output).
  static TranscriptWriter& of(Engine& engine);

  void setOutput(std::ostream* out, TranscriptStyle style);
  void addListener(std::function<void(const TranscriptLine&)> listener);

  // A line of `kind` that prints as `text`, with its facts for tools.
  void write(std::string kind, std::string text, nlohmann::ordered_json facts = nlohmann::ordered_json::object());
  // A line that is its kind and free text ("pickup health"): {"text": "health"} for tools.
  void say(std::string_view kind, std::string_view detail);
  // Writes a pause still held back to learn its panel (at the end of a session).
  void flush();

 private:
  void timeScaleChanged(float scale);
  void shown(GameObject& object);
  void writeNow(const TranscriptLine& line);
  std::string pausingPanel() const;

  struct Shown {
    Handle<GameObject> object;
    std::uint64_t frame = 0;
  };
  Engine& engine_;
  std::ostream* out_ = nullptr;
  TranscriptStyle style_ = TranscriptStyle::Text;
  std::vector<std::function<void(const TranscriptLine&)>> listeners_;
  float scale_ = 1.0f;
  std::optional<std::uint64_t> pauseFrame_;  // the clock stopped in this frame; not yet written
  bool paused_ = false;                      // "paused" was written, "resumed" is due
  std::vector<Shown> recent_;                // objects shown in the last frames: what a pause names
};

}  // namespace iw::app
