#pragma once
// Copies an object tree: names, tags, layers, active flags, local placement and every component
// with its reflected fields. References that point inside the copied tree are moved to the copies;
// references to anything else stay as they are.
#include "engine/core/GameObject.h"

namespace iw {

class ComponentRegistry;

class ObjectCopier {
 public:
  ObjectCopier(Engine& engine, const ComponentRegistry& registry) : engine_(engine), registry_(registry) {}
  // The copy is made with the given residence and no parent; the caller places and adopts it.
  GameObject& copy(const GameObject& original, GameObject::Residence residence);
  // Makes an earlier copy of `original` as a new copy would be: every component's reflected fields,
  // the names, tags, layers and local placement read again from the original. False, with nothing
  // changed, when the copy's tree no longer has the original's shape: other children or components,
  // a descendant renamed, shown or hidden.
  bool refresh(const GameObject& original, GameObject& copy);

 private:
  Engine& engine_;
  const ComponentRegistry& registry_;
};

}  // namespace iw
