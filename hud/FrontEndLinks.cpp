#include "hud/FrontEndLinks.h"

#include "engine/Engine.h"

FrontEndLinks& FrontEndLinks::of(iw::Engine& engine) { return engine.service<FrontEndLinks>(); }
