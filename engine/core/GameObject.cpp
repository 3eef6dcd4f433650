/*
 * Keeps an object's name, tag and component list, and passes each change the scene must react to
 * on to the engine through SceneTreeAccess. Both ways of adding a component, by C++ type or by
 * registered type, end in attach. Messages by name are resolved through the component registry.
 */
#include "engine/core/GameObject.h"

#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneTreeAccess.h"

namespace iw {

GameObject::GameObject(Engine& engine, std::string name, Residence residence)
    : engine_(&engine), residence_(residence), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setName(std::string name) {
  name_ = std::move(name);
  SceneTreeAccess::treeChanged(*engine_);
}

void GameObject::setTag(std::string tag) {
  tag_ = std::move(tag);
  SceneTreeAccess::treeChanged(*engine_);
}

void GameObject::setActive(bool active) { SceneTreeAccess::setActive(*engine_, *this, active); }

// Owner and type are set and the component is listed before the engine hears of it, since its
// awake may run inside that call and already look up its object or siblings.
void GameObject::attach(std::unique_ptr<Component> component, unsigned hookMask) {
  Component& ref = *component;
  ref.owner_ = this;
  ref.type_ = &typeid(ref);
  components_.push_back(std::move(component));
  SceneTreeAccess::attachComponent(*engine_, *this, ref, hookMask);
}

Component& GameObject::addComponent(const ComponentType& type) {
  std::unique_ptr<Component> component = type.create();
  Component& ref = *component;
  attach(std::move(component), type.hookMask);
  return ref;
}

int GameObject::sendMessage(std::string_view method) {
  // A call may add or destroy components, so the receivers are fixed first and re-checked each time.
  std::vector<Handle<Component>> receivers;
  receivers.reserve(components_.size());
  for (const auto& component : components_) receivers.emplace_back(component.get());
  int called = 0;
  for (const Handle<Component>& receiver : receivers) {
    // Empty when an earlier receiver's call destroyed this component.
    Component* component = receiver.get();
    if (!component) continue;
    const ComponentType* type = engine_->registry().byType(std::type_index(typeid(*component)));
    const MethodInfo* info = type ? type->method(method) : nullptr;
    // Unregistered types, and methods that take an argument, are passed over and not counted.
    if (!info || info->kind != ArgumentKind::None) continue;
    info->invoke(type->fieldOwner(component), CallArgument{});
    ++called;
  }
  return called;
}

std::string GameObject::path() const {
  std::string result = name_;
  // Built from the leaf upwards: "C" becomes "B/C", then "A/B/C"; a root yields just its name.
  for (const Transform* t = transform_.parent(); t; t = t->parent()) result.insert(0, t->gameObject().name() + "/");
  return result;
}

}  // namespace iw
