/*
 * Hands its object and delay to the engine, once.
 */
#include "hud/DestryGameObject.h"

#include "engine/core/Engine.h"

void DestryGameObject::start() { engine().destroy(gameObject(), destroyTime); }
