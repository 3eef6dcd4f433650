/*
 * Builds game objects from components: addComponent creates one from its type, and attach takes
 * ownership, sets the back pointer and only then tells the engine, which also carries out
 * setActive.
 */
#include "engine/GameObject.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"

namespace iw {

GameObject::GameObject(Engine& engine, std::string name, Residence residence)
    : engine_(&engine), residence_(residence), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) { engine_->setActive(*this, active); }

void GameObject::attach(std::unique_ptr<Component> component, unsigned hookMask) {
  Component& ref = *component;
  ref.owner_ = this;
  components_.push_back(std::move(component));
  engine_->attachComponent(*this, ref, hookMask);
}

Component& GameObject::addComponent(const ComponentType& type) {
  std::unique_ptr<Component> component = type.create();
  Component& ref = *component;
  attach(std::move(component), type.hookMask);
  return ref;
}

std::string GameObject::path() const {
  std::string result = name_;
  // Walks up from the parent and prepends each name, so an object c under b under a yields
  // "a/b/c".
  for (const Transform* t = transform_.parent(); t; t = t->parent()) result = t->gameObject().name() + "/" + result;
  return result;
}

}  // namespace iw
