#pragma once
// A button. A press, from a script, the bot or a window, calls the click event only while the button
// is interactable, enabled and active in the hierarchy.
#include "engine/core/Behaviour.h"
#include "engine/scene/SceneEvent.h"

namespace iw {

class Button : public Behaviour {
 public:
  bool interactable = true;
  SceneEvent<> onClick;

  // Returns whether the press reached the click event.
  bool press();

  static void reflect(FieldList<Button>& f) {
    f.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
  }
};

// Makes a press of `button` (when it is set) call `method` on `owner` while the owner exists: a
// button may outlive the behaviour that listens to it, and a press after that does nothing.
template <class T>
void callOnClick(const Handle<Button>& button, T& owner, void (T::*method)()) {
  if (!button) return;
  button->onClick.addListener([self = Handle<T>(&owner), method] {
    if (T* present = self.get()) (present->*method)();
  });
}

}  // namespace iw
