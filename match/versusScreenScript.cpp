/*
 * The count drops before each one-second wait, so timeLeft already reads 3 during the first
 * second.
 */
#include "match/versusScreenScript.h"

#include "engine/core/GameObject.h"

void versusScreenScript::start() {
  timeLeft = kSeconds;
  startRoutine(Count());
}

iw::Routine versusScreenScript::Count() {
  while (timeLeft > 0.0f) {
    timeLeft -= 1.0f;
    co_await iw::realSeconds(1.0);
  }
  gameObject().setActive(false);
}
