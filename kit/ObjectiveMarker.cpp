#include "kit/ObjectiveMarker.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "kit/MatchReports.h"

namespace iw::kit {

void ObjectiveMarker::start() {
  std::optional<GameMode> mode = MatchReports::of(engine()).mode();
  if (mode && std::find(modes.begin(), modes.end(), static_cast<int>(*mode)) == modes.end()) {
    gameObject().setActive(false);
  }
}

}  // namespace iw::kit
