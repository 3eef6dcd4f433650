#pragma once
// A spawn point that knows whether the player stands in it (its trigger volume), so fighters are
// not made on top of the player.
#include "engine/core/Behaviour.h"

class NPCSpawnPoint : public iw::Behaviour {
 public:
  bool HasPlayer = false;  // a collider tagged "Player" is inside the trigger

  void onTriggerEnter(iw::Collider& other) override;
  void onTriggerExit(iw::Collider& other) override;
};
