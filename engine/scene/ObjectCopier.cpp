#include "engine/scene/ObjectCopier.h"

#include <deque>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldContext.h"
#include "engine/scene/SceneTreeAccess.h"

namespace iw {

namespace {

struct Copied {
  const Component* from;
  Component* to;
  const ComponentType* type;
};
// What a copy collects, kept from copy to copy on its thread (one set for each copy in progress,
// should making a component start another), so a copy allocates only for what it makes.
struct CopyBuffers {
  CopyContext::Entries entries;
  std::vector<Copied> components;
};
thread_local std::deque<CopyBuffers> t_buffers;
thread_local std::size_t t_depth = 0;

class BufferScope {
 public:
  BufferScope() {
    if (t_depth == t_buffers.size()) t_buffers.emplace_back();
    buffers = &t_buffers[t_depth++];
  }
  ~BufferScope() { --t_depth; }
  BufferScope(const BufferScope&) = delete;
  BufferScope& operator=(const BufferScope&) = delete;
  CopyBuffers* buffers;
};

}  // namespace

GameObject& ObjectCopier::copy(const GameObject& original, GameObject::Residence residence) {
  BufferScope scope;
  CopyContext context(scope.buffers->entries);
  std::vector<Copied>& components = scope.buffers->components;
  components.clear();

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
    t.reserveChildren(from.transform().childCount());
    to.reserveComponents(from.components().size());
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
