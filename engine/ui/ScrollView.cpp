/*
 * Clamps the requested position before comparing it, so from (0, 1) a request for (0, 1.4) raises
 * no event.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace iw {

void ScrollView::setNormalizedPosition(Vector2 position) {
  Vector2 next{std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
  if (next == position_) return;
  position_ = next;
  onValueChanged.invoke(position_);
}

}  // namespace iw
