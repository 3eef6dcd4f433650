/*
 * Fetches the engine's one set of hooks, shared by its callers.
 */
#include "kit/MatchReports.h"

#include "engine/core/Engine.h"

namespace iw::kit {

MatchReports& MatchReports::of(Engine& engine) { return engine.service<MatchReports>(); }

}  // namespace iw::kit
