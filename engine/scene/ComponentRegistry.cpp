/*
 * Keeps one description per component type and finds it by name or by C++ type. types_ owns the
 * descriptions and both maps point at them, so addType has to fill all three together.
 */
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace iw {

const MethodInfo* ComponentType::method(std::string_view methodName) const {
  for (const MethodInfo& m : *methods) {
    if (m.name == methodName) return &m;
  }
  return nullptr;
}

ComponentRegistry& ComponentRegistry::global() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::addType(ComponentType type) {
  // The type is tested before the name, so registering a known type under a second name changes
  // nothing and adds no alias.
  if (byType_.contains(type.type)) return;
  if (byName_.contains(type.name)) throw std::logic_error("component type name registered twice: " + type.name);
  // Each description has its own allocation, so the pointers in the maps stay valid when types_
  // grows.
  types_.push_back(std::make_unique<ComponentType>(std::move(type)));
  const ComponentType* added = types_.back().get();
  byName_.emplace(added->name, added);
  byType_.emplace(added->type, added);
}

const ComponentType* ComponentRegistry::byName(std::string_view name) const {
  auto found = byName_.find(std::string(name));
  return found == byName_.end() ? nullptr : found->second;
}

const ComponentType* ComponentRegistry::byType(std::type_index type) const {
  auto found = byType_.find(type);
  return found == byType_.end() ? nullptr : found->second;
}

void ComponentRegistry::addSceneStartHook(SceneStartHook hook) {
  // A hook registered twice still runs once per scene.
  if (std::find(sceneStartHooks_.begin(), sceneStartHooks_.end(), hook) == sceneStartHooks_.end()) {
    sceneStartHooks_.push_back(hook);
  }
}

void ComponentRegistry::sceneStarting(Engine& engine, const SceneInfo& scene) const {
  for (SceneStartHook hook : sceneStartHooks_) hook(engine, scene);
}

}  // namespace iw
