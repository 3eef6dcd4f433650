#include "hud/TutorialManager.h"

#include "engine/core/GameObject.h"

void TutorialManager::ObjectHideAndShow() {
  if (objectToHide.empty() || objectToActive.empty()) return;
  for (std::size_t i = 0; i < objectToHide.size(); ++i) {
    if (objectToHide[i]) objectToHide[i]->setActive(false);
    // A partner list shorter than the hide list shows what it has.
    if (i < objectToActive.size() && objectToActive[i]) objectToActive[i]->setActive(true);
  }
}
