/*
 * Hands its own object to the engine's delayed destroy at start.
 */
#include "hud/DestryGameObject.h"

#include "engine/Engine.h"

void DestryGameObject::start() { engine().destroy(gameObject(), destroyTime); }
