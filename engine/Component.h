#pragma once
// A piece of data or behaviour attached to a game object. Plain components (texts, audio players,
// colliders) hold data; behaviours (Behaviour.h) also receive the lifecycle hooks.
#include "engine/Object.h"

namespace iw {

class Engine;
class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override = default;

  // The owner. Every component made by the engine has one; only a detached placeholder has none.
  GameObject& gameObject() const;
  bool attached() const { return owner_ != nullptr; }
  Transform& transform() const;
  Engine& engine() const;

  template <class T>
  T* getComponent() const;

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

}  // namespace iw
