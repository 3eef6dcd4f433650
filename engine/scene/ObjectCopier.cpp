#include "engine/scene/ObjectCopier.h"

#include <stdexcept>
#include <typeindex>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldContext.h"
#include "engine/scene/SceneTreeAccess.h"

namespace iw {

GameObject& ObjectCopier::copy(const GameObject& original, GameObject::Residence residence) {
  CopyContext context;
  struct Copied {
    const Component* from;
    Component* to;
    const ComponentType* type;
  };
  std::vector<Copied> components;

  auto copyTree = [&](auto& self, const GameObject& from, Transform* parent) -> GameObject& {
    GameObject& to = SceneTreeAccess::makeObject(engine_, from.name(), residence);
    to.setTag(from.tag());
    to.layer = from.layer;
    if (!from.activeSelf()) to.setActive(false);
    Transform& t = to.transform();
    t.setLocalPosition(from.transform().localPosition());
    t.setLocalRotation(from.transform().localRotation());
    t.setLocalScale(from.transform().localScale());
    if (parent) t.setParent(parent, false);
    context.add(&from, &to);
    for (const auto& component : from.components()) {
      const Component& source = *component;
      const ComponentType* type = registry_.byType(std::type_index(typeid(source)));
      if (!type) throw std::logic_error("cannot copy a component of unregistered type " + component->className());
      Component& made = to.addComponent(*type);
      context.add(component.get(), &made);
      components.push_back({component.get(), &made, type});
    }
    for (Transform* child : from.transform().children()) self(self, child->gameObject(), &t);
    return to;
  };
  GameObject& root = copyTree(copyTree, original, nullptr);

  for (const Copied& c : components) {
    copyFields(*c.type->fields, c.type->fieldOwner(const_cast<Component*>(c.from)), c.type->fieldOwner(c.to), context);
  }
  return root;
}

}  // namespace iw
