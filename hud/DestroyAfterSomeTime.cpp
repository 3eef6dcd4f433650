/*
 * Schedules the destruction once, with the delay set by then.
 */
#include "hud/DestroyAfterSomeTime.h"

#include "engine/core/Engine.h"

void DestroyAfterSomeTime::start() { engine().destroy(gameObject(), TimeToDestroy); }
