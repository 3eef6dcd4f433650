#pragma once
// The kit's registry of live computer-controlled fighters, in the order they joined, with a flag
// raised whenever an enemy (a fighter not on side 1) dies; readers clear the flag once they have
// seen it.
#include <vector>

#include "engine/Behaviour.h"
#include "kit/CharacterDamage.h"

namespace iw::kit {

class FighterRegistry : public Behaviour {
 public:
  bool enemyDied = false;

  // Registers `fighter`; it leaves the registry when it dies.
  void join(CharacterDamage& fighter);
  void leave(const CharacterDamage& fighter);
  // The live fighters, in joining order (absent handles are dropped).
  const std::vector<Handle<CharacterDamage>>& fighters();

 private:
  std::vector<Handle<CharacterDamage>> fighters_;
};

}  // namespace iw::kit
