#pragma once
// Placeholder declaration until the spawn point lands from its branch.
#include "engine/Behaviour.h"
#include "engine/FieldCodecs.h"

class NPCSpawnPoint : public iw::Behaviour {
 public:
  bool HasPlayer = false;
  static void reflect(iw::FieldList<NPCSpawnPoint>&) {}
};
