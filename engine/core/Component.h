#pragma once
// A piece of data or behaviour attached to a game object. Plain components (texts, audio players,
// colliders) hold data; behaviours (Behaviour.h) also receive the lifecycle hooks.
#include <typeinfo>

#include "engine/core/Object.h"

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

  // The component as a T, or null: what dynamic_cast answers, found on the hot paths without it.
  // A behaviour is known by a flag; a final class by its exact type, noted when the component was
  // attached (the program is one image, so each class has one type_info); other classes are cast.
  template <class T>
  static T* as(Component* component);
  bool isBehaviour() const { return behaviour_; }

 protected:
  bool behaviour_ = false;  // set by Behaviour

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
  const std::type_info* type_ = nullptr;  // the most derived type, once attached
};

}  // namespace iw
