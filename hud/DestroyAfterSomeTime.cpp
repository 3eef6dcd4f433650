/*
 * Schedules the object's destruction from start, with the scene's delay.
 */
#include "hud/DestroyAfterSomeTime.h"

#include "engine/Engine.h"

void DestroyAfterSomeTime::start() { engine().destroy(gameObject(), TimeToDestroy); }
