/*
 * Draws the fill before advancing it, so the value that reaches Amount is never shown.
 */
#include "hud/BarAnim.h"

#include "engine/core/Engine.h"

void BarAnim::onEnable() {
  currentFill = 0.0f;
  if (Fill) Fill->fillAmount = 0.0f;
}

void BarAnim::update() {
  if (currentFill >= Amount || !Fill) return;
  Fill->fillAmount = currentFill;
  currentFill += kFillPerSecond * engine().time().deltaTime;
}
