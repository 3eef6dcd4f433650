/*
 * Builds events as ordered_json because plain nlohmann::json sorts its keys, which would put
 * params before t.
 */
#include "engine/analytics/AnalyticsEvent.h"

namespace iw {

nlohmann::ordered_json toJson(const AnalyticsEvent& event) {
  nlohmann::ordered_json json{{"name", event.name}, {"t", event.t}};
  if (!event.parameters.empty()) json["params"] = event.parameters;
  return json;
}

std::string toJsonText(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace iw
