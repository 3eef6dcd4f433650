/*
 * Keeps a duplicate-free list of fighter handles: joining hangs a death hook on the fighter, and
 * that hook later takes it off the list.
 */
#include "kit/FighterRegistry.h"

#include <algorithm>

#include "kit/MatchReports.h"

namespace iw::kit {

void FighterRegistry::join(CharacterDamage& fighter) {
  Handle<CharacterDamage> handle(&fighter);
  if (std::find(fighters_.begin(), fighters_.end(), handle) != fighters_.end()) return;
  fighters_.push_back(handle);
  Handle<FighterRegistry> self(this);
  // Captures a handle rather than `this`, since the hook may run after the registry is gone. The
  // fighter leaves the list before the report goes out, so a receiver reading fighters() no longer
  // finds it.
  fighter.addDeathHook([self](CharacterDamage& dead, const CharacterDamage::Hit&) {
    if (!self) return;
    if (dead.side != 1) self->enemyDied = true;
    self->leave(dead);
    MatchReports::call(MatchReports::of(self->engine()).fighterLeftRegistry);
  });
}

void FighterRegistry::leave(const CharacterDamage& fighter) {
  std::erase_if(fighters_, [&](const Handle<CharacterDamage>& h) { return h.get() == &fighter; });
}

const std::vector<Handle<CharacterDamage>>& FighterRegistry::fighters() {
  std::erase_if(fighters_, [](const Handle<CharacterDamage>& h) { return !h; });
  return fighters_;
}

}  // namespace iw::kit
