#pragma once
// The scene tree's mutators, kept off Engine's public face. Only the engine's own object model
// reaches them: game objects and transforms (activity, parents, the order of roots), behaviours
// (their enabled flag), the scene loader and the object copier (objects made staged or as parts of
// templates, templates registered, unsound trees freed). Everything else changes the tree through
// GameObject, Transform and Engine.
#include <string>
#include <utility>

#include "engine/core/Engine.h"

namespace iw {

class SceneTreeAccess {
 public:
  static GameObject& makeObject(Engine& engine, std::string name, GameObject::Residence residence) {
    return engine.makeObject(std::move(name), residence);
  }
  static void attachComponent(Engine& engine, GameObject& object, Component& component, unsigned hookMask) {
    engine.attachComponent(object, component, hookMask);
  }
  static void setActive(Engine& engine, GameObject& object, bool active) { engine.setActive(object, active); }
  static void setEnabled(Engine& engine, Behaviour& behaviour, bool enabled) { engine.setEnabled(behaviour, enabled); }
  static void addRoot(Engine& engine, GameObject& object) { engine.addRoot(object); }
  static void removeRoot(Engine& engine, GameObject& object) { engine.removeRoot(object); }
  static void moveRoot(Engine& engine, GameObject& object, int index) { engine.moveRoot(object, index); }
  static void hierarchyChanged(Engine& engine, GameObject& object) { engine.hierarchyChanged(object); }
  static void treeChanged(Engine& engine) { engine.treeChanged(); }
  static void discard(Engine& engine, GameObject& root) { engine.discard(root); }
  static void addTemplate(Engine& engine, const std::string& name, GameObject& root) { engine.addTemplate(name, root); }
};

}  // namespace iw
