#pragma once
// The component types that scene files and template copies can make, by name: a factory, the
// per-frame hooks the type overrides and its field list.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/Fields.h"

namespace iw {

class Engine;
struct SceneInfo;

struct ComponentType {
  std::string name;
  std::type_index type;
  unsigned hookMask;
  std::unique_ptr<Component> (*create)();
  const std::vector<FieldInfo>* fields;
  const std::vector<MethodInfo>* methods;
  const std::vector<FieldRule>* rules;
  void* (*fieldOwner)(Component*);  // the component as the address its field, method and rule accessors expect

  const MethodInfo* method(std::string_view methodName) const;
};

class ComponentRegistry {
 public:
  // The registry the program fills at start-up (engine types, then the game's).
  static ComponentRegistry& global();

  // Registers T under `name`; registering the same type again is a no-op.
  template <class T>
  void add(std::string name) {
    addType(ComponentType{std::move(name), std::type_index(typeid(T)), hookMaskOf<T>(),
                          [] { return std::unique_ptr<Component>(std::make_unique<T>()); }, &fieldsOf<T>(),
                          &reflectionOf<T>().methods(), &reflectionOf<T>().rules(),
                          [](Component* c) -> void* { return static_cast<T*>(c); }});
  }

  const ComponentType* byName(std::string_view name) const;
  const ComponentType* byType(std::type_index type) const;

  // Set-up the registered types need before a new scene's objects awake (a record of what the scene
  // plays, say): an engine runs every hook on each scene it loads, once the old scene is gone.
  using SceneStartHook = void (*)(Engine& engine, const SceneInfo& scene);
  void addSceneStartHook(SceneStartHook hook);
  void sceneStarting(Engine& engine, const SceneInfo& scene) const;

 private:
  void addType(ComponentType type);
  std::vector<SceneStartHook> sceneStartHooks_;
  std::vector<std::unique_ptr<ComponentType>> types_;
  std::unordered_map<std::string, const ComponentType*> byName_;
  std::unordered_map<std::type_index, const ComponentType*> byType_;
};

}  // namespace iw
