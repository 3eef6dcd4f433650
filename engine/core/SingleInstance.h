#pragma once
// Single-instance components keep themselves in a class-wide handle. The first live copy claims the
// handle; a later copy destroys its own object and reports false so its caller stops setting up.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace iw {

template <class T>
bool claimSingleInstance(Handle<T>& slot, T& self) {
  if (slot && slot.get() != &self) {
    self.engine().destroy(self.gameObject());
    return false;
  }
  slot = Handle<T>(&self);
  return true;
}

}  // namespace iw

namespace iw {

// The class-wide handle `slot`, filled first from the loaded scenes when it tests absent; an object
// found that way is marked to survive scene loads.
template <class T>
Handle<T> findKeptInstance(Handle<T>& slot) {
  if (!slot && Engine::hasCurrent()) {
    Engine& engine = Engine::current();
    slot = Handle<T>(engine.findFirstObjectOfType<T>());
    if (slot && slot->attached() && engine.isPlaying()) engine.markSurviveSceneLoads(slot->gameObject());
  }
  return slot;
}

}  // namespace iw

namespace iw {

// The registration of a service object that survives scene loads, on its awake: the object takes
// the class-wide handle (replacing one registered before) and survives; an object that was already
// registered once destroys itself instead.
template <class T>
void registerSurvivingInstance(Handle<T>& slot, T& self, bool& registered) {
  if (registered) {
    self.engine().destroy(self.gameObject());
  } else {
    slot = Handle<T>(&self);
    self.engine().markSurviveSceneLoads(self.gameObject());
  }
  registered = true;
}

}  // namespace iw
