/*
 * Keeps the joined fighters in a list and derives from it a flat table of places and a list of
 * grid squares. Joining and leaving only mark the table stale; places() rebuilds both when next
 * asked, and otherwise reuses them for the rest of the frame. A hook set on joining takes a
 * fighter out when it dies.
 */
#include "kit/FighterRegistry.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "kit/MatchReports.h"

namespace iw::kit {

std::uint64_t FighterRegistry::join(CharacterDamage& fighter) {
  Handle<CharacterDamage> handle(&fighter);
  if (std::find(fighters_.begin(), fighters_.end(), handle) != fighters_.end()) return joined_;
  fighters_.push_back(handle);
  placesStale_ = true;
  Handle<FighterRegistry> self(this);
  // The hook can outlast the registry, so it holds a handle and does nothing once that is empty.
  fighter.addDeathHook([self](CharacterDamage& dead, const CharacterDamage::Hit&) {
    if (!self) return;
    if (dead.side != 1) self->enemyDied = true;
    self->leave(dead);
    MatchReports::call(MatchReports::of(self->engine()).fighterLeftRegistry);
  });
  return joined_++;
}

void FighterRegistry::leave(const CharacterDamage& fighter) {
  std::erase_if(fighters_, [&](const Handle<CharacterDamage>& h) { return h.get() == &fighter; });
  placesStale_ = true;
}

const std::vector<Handle<CharacterDamage>>& FighterRegistry::fighters() {
  std::erase_if(fighters_, [](const Handle<CharacterDamage>& h) { return !h; });
  return fighters_;
}

const std::vector<FighterRegistry::Place>& FighterRegistry::places() {
  std::uint64_t frame = engine().time().frameCount;
  if (!placesStale_ && placesFrame_ == frame) return places_;
  places_.clear();
  for (const Handle<CharacterDamage>& handle : fighters()) {
    CharacterDamage* fighter = handle.get();
    if (!fighter->dead()) places_.push_back(Place{fighter, fighter->transform().position(), fighter->side});
  }
  cells_.clear();
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const Vector3& at = places_[i].position;
    cells_.emplace_back(cellKey(cellOf(at.x), cellOf(at.z)), static_cast<std::uint32_t>(i));
  }
  // forEachNear finds its squares by binary search, which needs this order. The entries index
  // places_, so the two are rebuilt together.
  std::sort(cells_.begin(), cells_.end());
  placesFrame_ = frame;
  placesStale_ = false;
  return places_;
}

}  // namespace iw::kit
