#pragma once
// The copies of one template that a game part makes over and over (impact effects, kill-feed lines):
// a copy whose time is up is retired (Engine::retire) rather than destroyed, and the next take puts
// a retired one back as a new copy would be (Engine::reuse) before it makes another.
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"

namespace iw {

class CopyPool {
 public:
  // A copy of `original` as instantiate would make it, under `parent` or at the given placement.
  GameObject& take(const GameObject& original, Transform* parent = nullptr);
  GameObject& take(const GameObject& original, Vector3 position, Quaternion rotation);
  // The copies alive, in play or retired.
  std::size_t size() const;

 private:
  template <class Reuse>
  GameObject* reuse(Reuse&& reuseOne);
  GameObject& keep(GameObject& made);
  std::vector<Handle<GameObject>> copies_;
};

}  // namespace iw
