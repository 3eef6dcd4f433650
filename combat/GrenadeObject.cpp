/*
 * Looks up the explosive once in awake, then checks game time against the last enabling.
 */
#include "combat/GrenadeObject.h"

#include "engine/core/Engine.h"

void GrenadeObject::awake() {
  explosive = iw::Handle<iw::kit::Explosive>(gameObject().getComponentInChildren<iw::kit::Explosive>(true));
  if (exploideInStart && explosive) explosive->explode();
}

void GrenadeObject::onEnable() { startTime = engine().time().time; }

void GrenadeObject::update() {
  if (isMissile || exploideInStart || !explosive) return;
  // Strictly later: armed at 10 with 3 seconds, it still waits at 13.
  if (engine().time().time > startTime + fuseTimeAmt) explosive->explode();
}
