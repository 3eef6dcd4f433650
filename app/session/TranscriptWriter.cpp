#include "app/session/TranscriptWriter.h"

#include <cmath>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/RectTransform.h"

namespace iw::app {
namespace {

// Lines a quiet transcript keeps: what a session came to.
bool isResult(std::string_view kind) { return kind == "result" || kind == "summary" || kind == "gave up"; }

}  // namespace

TranscriptWriter::TranscriptWriter(Engine& engine) : engine_(engine), scale_(engine.time().timeScale) {
  engine_.addTimeScaleListener([this](float scale) { timeScaleChanged(scale); });
  engine_.addActiveListener([this](GameObject& object, bool active) {
    if (active) shown(object);
  });
  // A pause is written once the frame after it is drawn, when whatever it shows is up.
  engine_.addRenderHook([this] {
    if (pauseFrame_ && engine_.time().frameCount > *pauseFrame_) flush();
  });
}

TranscriptWriter& TranscriptWriter::of(Engine& engine) { return engine.service<TranscriptWriter>(); }

void TranscriptWriter::setOutput(std::ostream* out, TranscriptStyle style) {
  out_ = out;
  style_ = style;
}

void TranscriptWriter::addListener(std::function<void(const TranscriptLine&)> listener) {
  listeners_.push_back(std::move(listener));
}

void TranscriptWriter::write(std::string kind, std::string text, nlohmann::ordered_json facts) {
  flush();
  writeNow({engine_.time().time, std::move(kind), std::move(text), std::move(facts)});
}

void TranscriptWriter::say(std::string_view kind, std::string_view detail) {
  write(std::string(kind), std::string(kind) + " " + std::string(detail), {{"text", detail}});
}

void TranscriptWriter::writeNow(const TranscriptLine& line) {
  for (auto& listener : listeners_) listener(line);
  if (!out_) return;
  if (style_ == TranscriptStyle::Json) {
    nlohmann::ordered_json object{{"time", std::round(line.time * 1000.0) / 1000.0}, {"event", line.kind}};
    object.update(line.facts);
    *out_ << object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  } else if (style_ == TranscriptStyle::Text || isResult(line.kind)) {
    *out_ << '[' << text::fixed(line.time, 3) << "] " << line.text << '\n';
  }
}

void TranscriptWriter::flush() {
  if (!pauseFrame_) return;
  std::string panel = pausingPanel();
  pauseFrame_.reset();
  paused_ = true;
  writeNow({engine_.time().time,
            "paused",
            panel.empty() ? "paused" : "paused: " + panel,
            {{"panel", panel.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(panel)}}});
}

void TranscriptWriter::timeScaleChanged(float scale) {
  const float previous = scale_;
  scale_ = scale;
  if (scale <= 0.0f) {
    if (!paused_ && !pauseFrame_) pauseFrame_ = engine_.time().frameCount;
    return;
  }
  const bool wasStopped = previous <= 0.0f;
  if (wasStopped && pauseFrame_) {
    pauseFrame_.reset();  // stopped and going again within the frame: nothing to tell
  } else if (wasStopped && paused_) {
    paused_ = false;
    writeNow({engine_.time().time, "resumed", "resumed", nlohmann::ordered_json::object()});
  }
  if (!wasStopped || scale != 1.0f) {
    write("time scale", "time scale " + text::shortFloat(scale), {{"scale", scale}});
  }
}

void TranscriptWriter::shown(GameObject& object) {
  const std::uint64_t frame = engine_.time().frameCount;
  std::erase_if(recent_, [frame](const Shown& entry) { return entry.frame + 1 < frame || !entry.object; });
  recent_.push_back({Handle<GameObject>(&object), frame});
}

std::string TranscriptWriter::pausingPanel() const {
  // The first panel (an on-screen widget, not a thing in the world such as the weapon the kit puts
  // in the player's hands as a match starts) shown in the frame the clock stopped that is still up;
  // failing that, the first from the frame before (an object shown one frame starts its behaviours
  // in the next, and one of them may stop the clock).
  for (std::uint64_t frame : {*pauseFrame_, *pauseFrame_ - 1}) {
    for (const Shown& entry : recent_) {
      if (entry.frame == frame && entry.object && entry.object->activeInHierarchy() &&
          entry.object->getComponent<RectTransform>()) {
        return entry.object->name();
      }
    }
  }
  return {};
}

}  // namespace iw::app
