#pragma once
// The kit's registry of live computer-controlled fighters, in the order they joined, with a flag
// raised whenever an enemy (a fighter not on side 1) dies; readers clear the flag once they have
// seen it. For the many looks of a crowd it also keeps a table of where each live fighter stands and
// its side, made once a frame (and again after a join or leave), so a look reads one flat array.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "kit/CharacterDamage.h"

namespace iw::kit {

class FighterRegistry : public Behaviour {
 public:
  bool enemyDied = false;

  // Registers `fighter`; it leaves the registry when it dies. Returns how many had joined before it
  // (a number the same on every run of a session, unlike object ids).
  std::uint64_t join(CharacterDamage& fighter);
  void leave(const CharacterDamage& fighter);
  // The live fighters, in joining order (absent handles are dropped).
  const std::vector<Handle<CharacterDamage>>& fighters();
  struct Place {
    CharacterDamage* fighter;
    Vector3 position;
    int side;
  };
  // The live fighters' places as of this frame, in joining order (so of two fighters the one earlier
  // in the table joined first).
  const std::vector<Place>& places();

 private:
  std::vector<Handle<CharacterDamage>> fighters_;
  std::vector<Place> places_;
  std::uint64_t placesFrame_ = 0;
  std::uint64_t joined_ = 0;
  bool placesStale_ = true;
};

}  // namespace iw::kit
