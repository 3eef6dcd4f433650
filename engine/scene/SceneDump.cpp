/*
 * Turns an object and its descendants into one nested JSON value. Each call writes the object's
 * own properties, then its components with their reflected fields, then calls itself for the
 * children. References met in fields are written as text by the callback given to the DumpContext,
 * not as nested objects.
 */
#include "engine/scene/SceneDump.h"

#include <typeindex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodecs.h"

namespace iw {

nlohmann::json dumpObject(const GameObject& object, const ComponentRegistry& registry) {
  // For an object whose path() is "A/B" this gives "@A/B", and for a component of class Light on
  // it "@A/B/Light". A null target, or one of another kind, fails both casts and gives "@?".
  DumpContext context([](const Object* target) -> std::string {
    if (auto* gameObject = dynamic_cast<const GameObject*>(target)) return "@" + gameObject->path();
    if (auto* component = dynamic_cast<const Component*>(target)) {
      return "@" + component->gameObject().path() + "/" + component->className();
    }
    return "@?";
  });
  nlohmann::json out;
  if (!object.fileId().empty()) out["id"] = object.fileId();
  out["name"] = object.name();
  out["tag"] = object.tag();
  out["layer"] = object.layer;
  out["active"] = object.activeSelf();
  const Transform& t = object.transform();
  FieldCodec<Vector3>::dump(t.localPosition(), out["position"], context);
  FieldCodec<Quaternion>::dump(t.localRotation(), out["rotation"], context);
  FieldCodec<Vector3>::dump(t.localScale(), out["scale"], context);
  // Starting from an array makes an object without components dump as [] and not null; the same
  // goes for the children.
  nlohmann::json components = nlohmann::json::array();
  for (const auto& component : object.components()) {
    const Component& dumped = *component;
    nlohmann::json entry{{"type", dumped.className()}};
    // A component of an unregistered type is still listed, under its class name and without
    // "fields".
    if (const ComponentType* type = registry.byType(std::type_index(typeid(dumped)))) {
      entry["type"] = type->name;
      dumpFields(*type->fields, type->fieldOwner(component.get()), entry["fields"], context);
    }
    components.push_back(std::move(entry));
  }
  out["components"] = std::move(components);
  nlohmann::json children = nlohmann::json::array();
  for (const Transform* child : t.children()) children.push_back(dumpObject(child->gameObject(), registry));
  out["children"] = std::move(children);
  return out;
}

}  // namespace iw
