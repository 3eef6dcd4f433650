/*
 * Runs the calls a scene wires to its events, and loads, dumps and copies them. Loading turns the
 * target reference and method name into a component handle and a MethodInfo pointer, checking the
 * argument's kind on the way, so that invoking needs no lookup by name. Dumping and copying pass
 * handles through their field codecs and treat an empty argument as its own case, since it stands
 * for the event's value.
 */
#include "engine/scene/SceneEvent.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <typeindex>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

namespace iw {

void SceneCall::invoke(const CallArgument& eventValue) const {
  Component* component = target.get();
  if (!component || !method) return;
  // The lookup goes by the component's dynamic type, as the handle only knows it as a Component
  // and fieldOwner belongs to the concrete type.
  const ComponentType* type = component->engine().registry().byType(std::type_index(typeid(*component)));
  if (!type) return;
  // A fixed argument wins over the event's value: a slider at 0.5 passes 0.5 to a Float method
  // with an empty argument, but 1 when the scene file says 1.
  bool useEventValue = std::holds_alternative<std::monostate>(argument) && method->kind != ArgumentKind::None;
  method->invoke(type->fieldOwner(component), useEventValue ? eventValue : argument);
}

namespace detail {
namespace {

const char* kindName(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::None:
      return "no argument";
    case ArgumentKind::Int:
      return "a whole number";
    case ArgumentKind::Float:
      return "a number";
    case ArgumentKind::Bool:
      return "true or false";
    case ArgumentKind::String:
      return "a string";
    case ArgumentKind::Object:
      return "an object reference";
  }
  return "an argument";
}

// False means the JSON has the wrong kind for the method, and the caller words that error; the
// codecs report through the context.
bool readArgument(const nlohmann::json& j, ArgumentKind kind, CallArgument& out, LoadContext& c) {
  switch (kind) {
    case ArgumentKind::None:
      return false;
    case ArgumentKind::Int: {
      int v = 0;
      // A number stored as floating point, such as 1.5, is refused here, while a Float argument
      // takes both 1 and 1.5.
      if (!j.is_number_integer()) return false;
      FieldCodec<int>::load(j, v, c);
      out = v;
      return true;
    }
    case ArgumentKind::Float: {
      float v = 0.0f;
      if (!j.is_number()) return false;
      FieldCodec<float>::load(j, v, c);
      out = v;
      return true;
    }
    case ArgumentKind::Bool:
      if (!j.is_boolean()) return false;
      out = j.get<bool>();
      return true;
    case ArgumentKind::String:
      if (!j.is_string()) return false;
      out = j.get<std::string>();
      return true;
    case ArgumentKind::Object: {
      if (!j.is_string()) return false;
      Handle<GameObject> object;
      FieldCodec<Handle<GameObject>>::load(j, object, c);
      out = object;
      return true;
    }
  }
  return false;
}

}  // namespace

void loadSceneCall(const nlohmann::json& j, SceneCall& call, ArgumentKind eventKind, LoadContext& c) {
  if (!j.is_object() || !j.contains("target") || !j.contains("method") || !j["method"].is_string()) {
    c.error("a call needs \"target\" and \"method\"");
    return;
  }
  // Unknown keys are reported without stopping, so the same load can also find faults in the
  // target and method.
  for (const auto& [key, value] : j.items()) {
    if (key != "target" && key != "method" && key != "argument") c.error(fmt::format("unknown key \"{}\"", key));
  }
  const std::string& methodName = j["method"].get_ref<const std::string&>();
  std::string typeName;
  GameObject* object =
      j["target"].is_string() ? c.resolve(j["target"].get_ref<const std::string&>(), typeName) : nullptr;
  if (!j["target"].is_string()) c.error("\"target\" must be a reference \"@id/Type\"");
  if (!object) return;
  const ComponentRegistry& registry = c.engine().registry();
  // The first component in the object's order that has the method wins. A type name in the
  // reference narrows the search to that type; without one, each registered component is tried.
  for (const auto& component : object->components()) {
    const Component& candidate = *component;
    const ComponentType* type = registry.byType(std::type_index(typeid(candidate)));
    if (!type || (!typeName.empty() && type->name != typeName)) continue;
    if (const MethodInfo* method = type->method(methodName)) {
      call.target = Handle<Component>(component.get());
      call.method = method;
      break;
    }
  }
  if (!call.method) {
    c.error(fmt::format("\"{}\" has no method \"{}\" that scene calls can use", j["target"].get<std::string>(),
                        methodName));
    return;
  }
  ArgumentKind kind = call.method->kind;
  if (!j.contains("argument")) {
    // The kinds must match exactly, because invoke hands the event's value on unconverted: a float
    // event cannot feed an Int method without a fixed argument.
    if (kind != ArgumentKind::None && kind != eventKind) {
      c.error(fmt::format("method \"{}\" needs an argument: {}", methodName, kindName(kind)));
    }
    return;
  }
  if (!readArgument(j["argument"], kind, call.argument, c)) {
    c.error(fmt::format("method \"{}\" takes {}", methodName, kindName(kind)));
  }
}

void dumpSceneCall(const SceneCall& call, nlohmann::json& out, DumpContext& c) {
  out = nlohmann::json::object();
  FieldCodec<Handle<Component>>::dump(call.target, out["target"], c);
  out["method"] = call.method ? call.method->name : "";
  // An empty argument writes no key, so loading the dump again gives a call that passes the
  // event's value.
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, Handle<GameObject>>) {
          FieldCodec<Handle<GameObject>>::dump(v, out["argument"], c);
        } else if constexpr (!std::is_same_v<V, std::monostate>) {
          out["argument"] = v;
        }
      },
      call.argument);
}

void copySceneCall(const SceneCall& from, SceneCall& to, CopyContext& c) {
  FieldCodec<Handle<Component>>::copy(from.target, to.target, c);
  to.method = from.method;
  to.argument = from.argument;
  // The plain assignment above would leave an object argument pointing where the source's does, so
  // the handle goes through its codec with the copy context.
  if (auto* object = std::get_if<Handle<GameObject>>(&from.argument)) {
    Handle<GameObject> copied;
    FieldCodec<Handle<GameObject>>::copy(*object, copied, c);
    to.argument = copied;
  }
}

}  // namespace detail
}  // namespace iw
