#include "hud/ScriptToClose.h"

#include "engine/core/GameObject.h"

void ScriptToClose::start() {
  wfs = time;
  startRoutine(Close());
}

iw::Routine ScriptToClose::Close() {
  co_await iw::seconds(wfs);
  if (offpanel) {
    if (panel) panel->setActive(false);
    co_return;
  }
  iw::Transform* parent = transform().parent();
  if (!parent || parent->childCount() < 2) co_return;  // the layout this needs is not there
  // Hiding the parent stops this routine at its next wait; the rest of this step still runs.
  parent->gameObject().setActive(false);
  parent->child(1).gameObject().setActive(true);
  gameObject().setActive(false);
}
