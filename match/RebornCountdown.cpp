/*
 * Counts down each frame but rewrites the text only when the rounded value changes.
 */
#include "match/RebornCountdown.h"

#include "engine/core/Engine.h"
#include "engine/core/TextFormat.h"

void RebornCountdown::onEnable() {
  timeLeft = kSeconds;
  // Makes the next update write even if the count equals the old `shown_`.
  shownValid_ = false;
}

void RebornCountdown::update() {
  timeLeft -= engine().time().deltaTime;
  int rounded = iw::text::roundHalfEven(timeLeft);
  if (!text || (shownValid_ && rounded == shown_)) return;
  text->text = iw::text::decimal(rounded);
  shown_ = rounded;
  shownValid_ = true;
}
