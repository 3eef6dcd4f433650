#pragma once
// A named node of the scene: tag, layer, its own active flag, a transform and an ordered list of
// components. "Active in the hierarchy" means this object and every ancestor are active.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace iw {

class Engine;
struct ComponentType;

class GameObject final : public Object {
 public:
  // Where an object lives: in the running scene, as part of a template (never receives hooks), or
  // staged while a scene file is being loaded (adopted into the scene once the whole file is sound).
  enum class Residence { Scene, Template, Staging };

  GameObject(Engine& engine, std::string name, Residence residence);
  ~GameObject() override;

  Engine& engine() const { return *engine_; }
  Residence residence() const { return residence_; }

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer = 0;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Marked (on its root) to outlive scene loads, as the game's services and overlays are.
  bool survivesSceneLoads() const { return surviveSceneLoads_; }
  // Runs enable (and awake, the first time) or disable on the behaviours whose activity changes.
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Adds a component; on an object active in the scene its awake and enable run at once.
  template <class T, class... Args>
  T& addComponent(Args&&... args);

  // Adds a component of a registered type (scene files and template copies make them this way).
  Component& addComponent(const ComponentType& type);

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (auto* found = Component::as<T>(c.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* match = Component::as<T>(c.get())) found.push_back(match);
    }
    return found;
  }
  // This object first, then its descendants depth first; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  // The same into `out` (cleared first), so a caller that keeps its buffer allocates nothing.
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Room for `count` components, for a copier about to add them.
  void reserveComponents(std::size_t count) { components_.reserve(count); }

  // Calls the method named `method` that takes no argument on every component of this object whose
  // type lists one among its reflected methods (the ones scene calls reach), in component order.
  // Returns how many components were called; components added by a call are not reached.
  int sendMessage(std::string_view method);

  // '/'-separated names from the scene root, for messages and dumps.
  std::string path() const;

  // The id the object had in its scene file (empty for objects made in code).
  const std::string& fileId() const { return fileId_; }
  void setFileId(std::string id) { fileId_ = std::move(id); }

 private:
  friend class Engine;
  void attach(std::unique_ptr<Component> component, unsigned hookMask);

  Engine* engine_;
  Residence residence_;
  std::string name_;
  std::string tag_ = "Untagged";
  std::string fileId_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the object joins the running scene
  bool surviveSceneLoads_ = false;
  bool destroyQueued_ = false;
  bool kept_ = false;           // made by a pool, which retires rather than destroys it
  bool retired_ = false;        // kept hidden by its pool (Engine::retire)
  std::size_t storeIndex_ = 0;  // position in the engine's object store
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  attach(std::move(component), hookMaskOf<T>());
  return ref;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (includeInactive || activeInHierarchy_ || residence_ != Residence::Scene) {
    if (T* found = getComponent<T>()) return found;
  }
  for (Transform* child : transform_.children()) {
    if (T* found = child->gameObject().getComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  getComponentsInChildren(found, includeInactive);
  return found;
}

template <class T>
void GameObject::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  auto collect = [&](auto& self, const GameObject& object) -> void {
    if (includeInactive || object.activeInHierarchy_ || object.residence_ != Residence::Scene) {
      for (const auto& c : object.components_) {
        if (auto* match = Component::as<T>(c.get())) out.push_back(match);
      }
    }
    for (Transform* child : object.transform_.children()) self(self, child->gameObject());
  };
  collect(collect, *this);
}

}  // namespace iw

namespace iw {
template <class T>
T* Component::as(Component* component) {
  if constexpr (std::is_same_v<T, Component>) {
    return component;
  } else if constexpr (std::is_same_v<T, Behaviour>) {
    return component->behaviour_ ? static_cast<Behaviour*>(component) : nullptr;
  } else if constexpr (std::is_final_v<T>) {
    return component->type_ == &typeid(T) ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}
template <class T>
T* Component::getComponent() const {
  return gameObject().getComponent<T>();
}
// Shows or hides `object` when it is set: a scene may leave out any of a screen's objects.
inline void show(const Handle<GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace iw
