/*
 * Clears the creation mark before the early return, so later showings are noted.
 */
#include "frontend/ScreenNote.h"

#include "engine/core/Engine.h"

void ScreenNote::onEnable() {
  bool created = creating_;
  creating_ = false;
  if (created && !noteWhenCreated) return;
  engine().note("screen", gameObject().name());
}
