/*
 * Looks up the engine's single set of links as a service.
 */
#include "match/MatchLinks.h"

#include "engine/core/Engine.h"

MatchLinks& MatchLinks::of(iw::Engine& engine) { return engine.service<MatchLinks>(); }
