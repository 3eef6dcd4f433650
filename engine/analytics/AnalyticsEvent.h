#pragma once
// One named event the game reports, and its JSON form: {"name": ..., "t": ...}, with "params": {...}
// after them only when the event carries parameters.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace iw {

struct AnalyticsEvent {
  std::string name;                               // e.g. "Game_Launch", "SP_EP_1_lvl_3_complt"
  double t = 0.0;                                 // scaled time in seconds when it happened
  std::map<std::string, std::string> parameters;  // optional details, sent as "params"

  bool operator==(const AnalyticsEvent&) const = default;
};

// Keys in the order name, t, params.
nlohmann::ordered_json toJson(const AnalyticsEvent& event);

// Compact JSON text on one line. Bytes that are not valid UTF-8 become U+FFFD rather than failing,
// so a badly encoded name never stops delivery.
std::string toJsonText(const nlohmann::ordered_json& value);

}  // namespace iw
