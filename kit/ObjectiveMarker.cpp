/*
 * Hides the marker's object at the start of a match whose mode is not among the marker's modes.
 */
#include "kit/ObjectiveMarker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "kit/MatchRecord.h"

namespace iw::kit {

void ObjectiveMarker::start() {
  const MatchRecord& record = MatchRecord::of(engine());
  const bool counts = std::any_of(modes.begin(), modes.end(), [&](int mode) { return record.plays(GameMode(mode)); });
  // Outside a match the object is left as it is; in a match, an empty list hides it whatever the
  // mode.
  if (record.mode() && !counts) gameObject().setActive(false);
}

}  // namespace iw::kit
