/*
 * Passes a press on to the click listeners, or returns false before reaching them.
 */
#include "engine/ui/Button.h"

namespace iw {

bool Button::press() {
  if (!interactable || !isActiveAndEnabled()) return false;
  onClick.invoke();
  return true;
}

}  // namespace iw
