#pragma once
// Placeholder declaration until the enemy counter lands from its branch.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/FieldCodecs.h"

class EnemyCounter : public iw::Behaviour {
 public:
  static iw::Handle<EnemyCounter> instance;
  std::vector<int> LevelEnemies;
  int RemainingEnemies = 0;
  int HeadSHotCOunter = 0;
  static void reflect(iw::FieldList<EnemyCounter>& f) { f.field("LevelEnemies", &EnemyCounter::LevelEnemies); }
};
