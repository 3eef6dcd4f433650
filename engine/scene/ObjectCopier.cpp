/*
 * Copies an object tree in two passes, and can later bring such a copy back in line with its
 * original. The first pass makes the objects and components, or for a refresh matches them with
 * the existing ones, recording each original with its counterpart in a CopyContext and each
 * component pair in a list. The second pass walks that list and copies the reflected fields. Both
 * passes work in per-thread buffers borrowed through BufferScope.
 */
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
// A deque, because adding at its end leaves the existing elements in place: an outer copy holds
// references into its set while a nested one may add another.
thread_local std::deque<CopyBuffers> t_buffers;
thread_local std::size_t t_depth = 0;

class BufferScope {
 public:
  BufferScope() {
    // With one copy running and one set made, a nested copy finds depth 1 equal to size 1 and adds
    // a second set; the next outer copy starts at depth 0 and reuses the first.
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
  // The buffer still lists the previous copy's components, whose fields would otherwise be copied
  // again.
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

  // Fields wait until the whole tree exists: a component on the first child may refer to the
  // third, which has no entry in the context while the first is being made.
  for (const Copied& c : components) {
    copyFields(*c.type->fields, c.type->fieldOwner(const_cast<Component*>(c.from)), c.type->fieldOwner(c.to), context);
  }
  return root;
}

bool ObjectCopier::refresh(const GameObject& original, GameObject& copy) {
  BufferScope scope;
  CopyContext context(scope.buffers->entries);
  std::vector<Copied>& components = scope.buffers->components;
  components.clear();

  // Pairs the two trees first, so a copy of another shape is left as it is.
  auto pair = [&](auto& self, const GameObject& from, GameObject& to, bool root) -> bool {
    const Transform& a = from.transform();
    const Transform& b = to.transform();
    // Equal counts also make the index loops below valid for both trees.
    if (from.components().size() != to.components().size() || a.childCount() != b.childCount()) return false;
    // The root may differ in name and active flag: its name is copied later, while its active flag
    // is neither compared nor changed.
    if (!root && (from.name() != to.name() || from.activeSelf() != to.activeSelf())) return false;
    context.add(&from, &to);
    for (std::size_t i = 0; i < from.components().size(); ++i) {
      const Component& source = *from.components()[i];
      Component& target = *to.components()[i];
      // Components pair by position and exact dynamic type, so the same components in another
      // order count as another shape.
      if (typeid(source) != typeid(target)) return false;
      const ComponentType* type = registry_.byType(std::type_index(typeid(source)));
      if (!type) return false;
      context.add(&source, &target);
      components.push_back({&source, &target, type});
    }
    for (std::size_t i = 0; i < a.childCount(); ++i) {
      if (!self(self, a.child(i).gameObject(), b.child(i).gameObject(), false)) return false;
    }
    return true;
  };
  // Nothing in the copy has been written up to here, so a mismatch found deep in the tree still
  // leaves all of it untouched.
  if (!pair(pair, original, copy, true)) return false;

  auto place = [&](auto& self, const GameObject& from, GameObject& to, bool root) -> void {
    if (to.tag() != from.tag()) to.setTag(from.tag());
    to.layer = from.layer;
    // Descendants' names were found equal while pairing, so only the root's can differ.
    if (root && to.name() != from.name()) to.setName(from.name());
    Transform& t = to.transform();
    t.setLocalPosition(from.transform().localPosition());
    t.setLocalRotation(from.transform().localRotation());
    t.setLocalScale(from.transform().localScale());
    for (std::size_t i = 0; i < from.transform().childCount(); ++i) {
      self(self, from.transform().child(i).gameObject(), to.transform().child(i).gameObject(), false);
    }
  };
  place(place, original, copy, true);
  for (const Copied& c : components) {
    copyFields(*c.type->fields, c.type->fieldOwner(const_cast<Component*>(c.from)), c.type->fieldOwner(c.to), context);
  }
  return true;
}

}  // namespace iw
