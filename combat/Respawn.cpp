/*
 * Moves the collider's own object, ignoring 3D colliders and an unset RespawnNode.
 */
#include "combat/Respawn.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void Respawn::onTriggerEnter(iw::Collider& other) {
  if (!other.is2D || !RespawnNode) return;
  other.gameObject().transform().setPosition(RespawnNode->transform().position());
}
