/*
 * Hands out copies of an original, putting a retired one back into play when it can and
 * instantiating a new one otherwise. A take walks the held handles until one copy is reused, and
 * drops on the way those that are gone or cannot be reset.
 */
#include "engine/core/CopyPool.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace iw {

template <class Reuse>
GameObject* CopyPool::reuse(Reuse&& reuseOne) {
  for (std::size_t i = 0; i < copies_.size();) {
    GameObject* copy = copies_[i].get();
    if (copy && !Engine::retired(*copy)) {
      ++i;
      continue;
    }
    if (copy && reuseOne(*copy)) return copy;
    // Destroyed, or changed past what a reset undoes: no longer kept.
    if (copy) copy->engine().destroy(*copy);
    // The last handle fills the gap, so i stays put to look at it next. The order of the list is
    // not kept.
    copies_[i] = copies_.back();
    copies_.pop_back();
  }
  return nullptr;
}

GameObject& CopyPool::keep(GameObject& made) {
  made.engine().keepForReuse(made);
  copies_.emplace_back(&made);
  return made;
}

GameObject& CopyPool::take(const GameObject& original, Transform* parent) {
  Engine& engine = original.engine();
  if (GameObject* copy = reuse([&](GameObject& c) { return engine.reuse(c, original, parent); })) return *copy;
  return keep(engine.instantiate(original, parent));
}

GameObject& CopyPool::take(const GameObject& original, Vector3 position, Quaternion rotation) {
  Engine& engine = original.engine();
  if (GameObject* copy = reuse([&](GameObject& c) { return engine.reuse(c, original, position, rotation); })) {
    return *copy;
  }
  return keep(engine.instantiate(original, position, rotation));
}

std::size_t CopyPool::size() const {
  return static_cast<std::size_t>(std::count_if(copies_.begin(), copies_.end(), [](const auto& h) { return bool(h); }));
}

}  // namespace iw
