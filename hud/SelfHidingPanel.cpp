/*
 * Counts game time from each showing and hides the object once the limit passes.
 */
#include "hud/SelfHidingPanel.h"

#include "engine/core/Engine.h"

void scriptToClose::onEnable() {
  // With the clock left at 0 the count would never reach the limit.
  engine().setTimeScale(1.0f);
  if (USeEnable) {
    currentTime = 0.0f;
  } else {
    timeMax = 2.49f;
    currentTime = 0.0f;
    gameObject().setActive(true);
  }
}

void scriptToClose::update() {
  currentTime += engine().time().deltaTime;
  if (currentTime > timeMax) gameObject().setActive(false);
}
