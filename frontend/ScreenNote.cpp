#include "frontend/ScreenNote.h"

#include "engine/Engine.h"

void ScreenNote::onEnable() {
  bool created = creating_;
  creating_ = false;
  if (created && !noteWhenCreated) return;
  engine().note("screen", gameObject().name());
}
