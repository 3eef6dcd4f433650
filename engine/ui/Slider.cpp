/*
 * Limits a requested value, rounds it for whole-number sliders and raises the event only on a
 * change: from 0 to 10, 7.6 is stored as 8.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace iw {

float Slider::constrain(float value) const {
  // std::clamp needs its low bound first, so limits set the wrong way round are put in order.
  float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  float clamped = std::clamp(value, low, high);
  return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::setValue(float value) {
  float next = constrain(value);
  if (next == value_) return;
  value_ = next;
  onValueChanged.invoke(value_);
}

}  // namespace iw
