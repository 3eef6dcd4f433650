#pragma once
// One line of a session's transcript: what happened, when, as text and as facts for tools.
#include <nlohmann/json.hpp>
#include <string>

namespace iw::app {

struct TranscriptLine {
  double time = 0.0;             // scaled seconds since the engine started
  std::string kind;              // "scene", "result", "paused", "death", ...
  std::string text;              // what the text transcript prints after the stamp
  nlohmann::ordered_json facts;  // the same facts, as a JSON object
};

}  // namespace iw::app
