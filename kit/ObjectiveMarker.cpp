#include "kit/ObjectiveMarker.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "kit/MatchRecord.h"

namespace iw::kit {

void ObjectiveMarker::start() {
  std::optional<GameMode> mode = MatchRecord::of(engine()).mode();
  if (mode && std::find(modes.begin(), modes.end(), static_cast<int>(*mode)) == modes.end()) {
    gameObject().setActive(false);
  }
}

}  // namespace iw::kit
