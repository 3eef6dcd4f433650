/*
 * Shows the time before counting it down, so the first frame displays the starting value.
 */
#include "match/MatchTimer.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/Text.h"

bool MatchTimer::advance(float& min, float& sec, int& secd, float delta, iw::Text* display) {
  // Each value rounded to a whole number, at least two digits.
  int shownMin = static_cast<int>(std::lround(min));
  int shownSec = static_cast<int>(std::lround(sec));
  if (display && (shownMin != shownMin_ || shownSec != shownSec_)) {
    shownMin_ = shownMin;
    shownSec_ = shownSec;
    display->text = fmt::format("{:02}:{:02}", shownMin, shownSec);
  }
  sec -= delta;
  secd = static_cast<int>(sec);
  // With min 1 and sec 0.01, a delta of 0.02 leads to min 0 and sec 60, and the countdown goes on.
  if (sec < 0.0f && min > 0.0f) {
    min -= 1.0f;
    sec = 60.0f;
    return false;
  }
  return sec <= 0.0f && min <= 0.0f;
}
