/*
 * Follows enter and exit events alone, ignoring colliders whose tag is not "Player" in both
 * handlers.
 */
#include "match/NPCSpawnPoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void NPCSpawnPoint::onTriggerEnter(iw::Collider& other) {
  if (other.gameObject().compareTag("Player")) HasPlayer = true;
}

void NPCSpawnPoint::onTriggerExit(iw::Collider& other) {
  if (other.gameObject().compareTag("Player")) HasPlayer = false;
}
