#pragma once
// Field descriptions. Each component type (and each plain data record) lists its scene-configured
// fields once, in a static reflect function:
//   static void reflect(iw::FieldList<GameStat>& f) { f.field("pausePanel", &GameStat::pausePanel); }
// That one list drives loading from scene files (strictly), copying from templates (references
// inside the copied tree are remapped) and dumping. The value kinds are described by FieldCodec.
// The list also names the methods that scene-configured calls (a button's click, a slider's change)
// may invoke: f.method("OnNextBtnClick", &GameStat::OnNextBtnClick).
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace iw {

class GameObject;
class LoadContext;
class CopyContext;
class DumpContext;

enum FieldFlags : unsigned {
  kFieldOptional = 0,
  kFieldRequired = 1u << 0,  // must be given; a reference, or an entry of a list of them, must not be empty
};

struct FieldInfo {
  std::string name;
  unsigned flags = 0;
  std::function<void(void* owner, const nlohmann::json& value, LoadContext& context)> load;
  std::function<void(const void* owner, nlohmann::json& out, DumpContext& context)> dump;
  std::function<void(const void* from, void* to, CopyContext& context)> copy;
  // Reports a required reference (or an entry of a required list of them) left empty; unset for
  // kinds of value that cannot be empty.
  std::function<void(const void* owner, LoadContext& context)> requireSet;
};

// A rule across the fields of one component (and what they refer to), run on every component of a
// scene file once all of the file's fields are loaded and its references resolved. It reports
// broken rules through LoadContext::fieldError.
using FieldRule = std::function<void(const void* owner, LoadContext& context)>;

// The argument a scene-configured call passes: none, a number, a flag, a text or an object.
enum class ArgumentKind { None, Int, Float, Bool, String, Object };
using CallArgument = std::variant<std::monostate, int, float, bool, std::string, Handle<GameObject>>;

struct MethodInfo {
  std::string name;
  ArgumentKind kind = ArgumentKind::None;
  std::function<void(void* owner, const CallArgument& argument)> invoke;
};

template <class V, class Enable = void>
struct FieldCodec;  // load(json, V&, LoadContext&), dump(const V&, json& out, DumpContext&),
                    // copy(const V&, V&, CopyContext&), and for references requireSet(const V&, LoadContext&)

template <class T>
class FieldList {
 public:
  template <class V>
  FieldList& field(const char* name, V T::*member, unsigned flags = kFieldOptional) {
    FieldInfo info;
    info.name = name;
    info.flags = flags;
    info.load = [member](void* owner, const nlohmann::json& value, LoadContext& context) {
      FieldCodec<V>::load(value, static_cast<T*>(owner)->*member, context);
    };
    info.dump = [member](const void* owner, nlohmann::json& out, DumpContext& context) {
      FieldCodec<V>::dump(static_cast<const T*>(owner)->*member, out, context);
    };
    info.copy = [member](const void* from, void* to, CopyContext& context) {
      FieldCodec<V>::copy(static_cast<const T*>(from)->*member, static_cast<T*>(to)->*member, context);
    };
    info.requireSet =
        requireSetOf<V>([member](const void* owner) -> const V& { return static_cast<const T*>(owner)->*member; });
    fields_.push_back(std::move(info));
    return *this;
  }
  FieldList& method(const char* name, void (T::*fn)()) {
    return addMethod(name, ArgumentKind::None, [fn](T& t, const CallArgument&) { (t.*fn)(); });
  }
  FieldList& method(const char* name, void (T::*fn)(int)) {
    return addMethod(name, ArgumentKind::Int, [fn](T& t, const CallArgument& a) { (t.*fn)(std::get<int>(a)); });
  }
  FieldList& method(const char* name, void (T::*fn)(float)) {
    return addMethod(name, ArgumentKind::Float, [fn](T& t, const CallArgument& a) { (t.*fn)(std::get<float>(a)); });
  }
  FieldList& method(const char* name, void (T::*fn)(bool)) {
    return addMethod(name, ArgumentKind::Bool, [fn](T& t, const CallArgument& a) { (t.*fn)(std::get<bool>(a)); });
  }
  FieldList& method(const char* name, void (T::*fn)(const std::string&)) {
    return addMethod(name, ArgumentKind::String,
                     [fn](T& t, const CallArgument& a) { (t.*fn)(std::get<std::string>(a)); });
  }
  FieldList& method(const char* name, void (T::*fn)(GameObject*)) {
    return addMethod(name, ArgumentKind::Object,
                     [fn](T& t, const CallArgument& a) { (t.*fn)(std::get<Handle<GameObject>>(a).get()); });
  }

  // A value read and written through accessors instead of a member, for state a base class keeps
  // behind a setter (a behaviour's enabled flag): f.property("enabled", &Behaviour::enabled, &Behaviour::setEnabled).
  template <class Get, class Set>
  FieldList& property(const char* name, Get get, Set set, unsigned flags = kFieldOptional) {
    using V = std::decay_t<std::invoke_result_t<Get, const T&>>;
    FieldInfo info;
    info.name = name;
    info.flags = flags;
    info.load = [get, set](void* owner, const nlohmann::json& value, LoadContext& context) {
      T& target = *static_cast<T*>(owner);
      V v = std::invoke(get, std::as_const(target));
      FieldCodec<V>::load(value, v, context);
      std::invoke(set, target, std::move(v));
    };
    info.dump = [get](const void* owner, nlohmann::json& out, DumpContext& context) {
      FieldCodec<V>::dump(std::invoke(get, *static_cast<const T*>(owner)), out, context);
    };
    info.copy = [get, set](const void* from, void* to, CopyContext& context) {
      T& target = *static_cast<T*>(to);
      V v = std::invoke(get, std::as_const(target));
      FieldCodec<V>::copy(std::invoke(get, *static_cast<const T*>(from)), v, context);
      std::invoke(set, target, std::move(v));
    };
    info.requireSet =
        requireSetOf<V>([get](const void* owner) { return std::invoke(get, *static_cast<const T*>(owner)); });
    fields_.push_back(std::move(info));
    return *this;
  }

  // A rule across fields, checked once the whole scene file is loaded: f.check(&checkScene) with
  // void checkScene(const T&, LoadContext&). Only components have rules.
  FieldList& check(void (*rule)(const T&, LoadContext&)) {
    static_assert(std::is_base_of_v<Component, T>, "rules run on the components of a scene file");
    rules_.push_back([rule](const void* owner, LoadContext& context) { rule(*static_cast<const T*>(owner), context); });
    return *this;
  }

  const std::vector<FieldInfo>& fields() const { return fields_; }
  const std::vector<MethodInfo>& methods() const { return methods_; }
  const std::vector<FieldRule>& rules() const { return rules_; }

 private:
  template <class V, class Read>
  static std::function<void(const void*, LoadContext&)> requireSetOf(Read read) {
    if constexpr (requires(const V& v, LoadContext& c) { FieldCodec<V>::requireSet(v, c); }) {
      return [read](const void* owner, LoadContext& context) { FieldCodec<V>::requireSet(read(owner), context); };
    } else {
      return {};
    }
  }
  FieldList& addMethod(const char* name, ArgumentKind kind, std::function<void(T&, const CallArgument&)> call) {
    methods_.push_back({name, kind, [call = std::move(call)](void* owner, const CallArgument& argument) {
                          call(*static_cast<T*>(owner), argument);
                        }});
    return *this;
  }
  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
  std::vector<FieldRule> rules_;
};

template <class T>
concept Reflected = requires(FieldList<T>& list) {
  T::reflect(list);
};

// The field and method lists of T, built once. Every behaviour has its enabled flag as a field.
template <class T>
const FieldList<T>& reflectionOf() {
  static const FieldList<T> list = [] {
    FieldList<T> made;
    if constexpr (std::is_base_of_v<Behaviour, T>)
      made.property("enabled", &Behaviour::enabled, &Behaviour::setEnabled);
    if constexpr (Reflected<T>) T::reflect(made);
    return made;
  }();
  return list;
}

template <class T>
const std::vector<FieldInfo>& fieldsOf() {
  return reflectionOf<T>().fields();
}

// Applies the fields of a JSON object to `owner`; unknown keys, wrong kinds, missing required fields
// and empty required references are reported to the context.
void loadFields(const std::vector<FieldInfo>& fields, void* owner, const nlohmann::json& values, LoadContext& context);
// Writes the fields of `owner` into `out` as a JSON object.
void dumpFields(const std::vector<FieldInfo>& fields, const void* owner, nlohmann::json& out, DumpContext& context);
void copyFields(const std::vector<FieldInfo>& fields, const void* from, void* to, CopyContext& context);

}  // namespace iw
