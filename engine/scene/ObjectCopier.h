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

 private:
  Engine& engine_;
  const ComponentRegistry& registry_;
};

}  // namespace iw
