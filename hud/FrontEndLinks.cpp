/*
 * Fetches the links from the engine's services, so callers need only the engine.
 */
#include "hud/FrontEndLinks.h"

#include "engine/core/Engine.h"

FrontEndLinks& FrontEndLinks::of(iw::Engine& engine) { return engine.service<FrontEndLinks>(); }
