#pragma once
// A death hook the scene binds (to a fighter's death, say): one enemy fewer on the counter in the
// level-based reading, one kill more in the infinite reading.
#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"

class DecreaseEnemyCounter : public iw::Behaviour {
 public:
  void DecreaseCounter();

  static void reflect(iw::FieldList<DecreaseEnemyCounter>& f) {
    f.method("DecreaseCounter", &DecreaseEnemyCounter::DecreaseCounter);
  }
};
