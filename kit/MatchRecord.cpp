/*
 * Gives access to the engine's one match record, with answers for the time outside a match.
 */
#include "kit/MatchRecord.h"

#include "engine/core/Engine.h"

namespace iw::kit {

MatchRecord& MatchRecord::of(Engine& engine) { return engine.service<MatchRecord>(); }

void MatchRecord::setInfiniteRun(bool infinite) {
  // Without a running match the choice is dropped, not kept for the next one.
  if (match_) match_->infiniteRun = infinite;
}

std::optional<GameMode> MatchRecord::mode() const {
  if (!match_) return std::nullopt;
  return match_->mode;
}

}  // namespace iw::kit
