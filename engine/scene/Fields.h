#pragma once
// Field descriptions. Each component type (and each plain data record) lists its scene-configured
// fields once, in a static reflect function:
//   static void reflect(iw::FieldList<GameStat>& f) { f.field("pausePanel", &GameStat::pausePanel); }
// That one list drives loading from scene files (strictly), copying from templates (references
// inside the copied tree are remapped) and dumping. The value kinds are described by FieldCodec.
// The list also names the methods that scene-configured calls (a button's click, a slider's change)
// may invoke: f.method("OnNextBtnClick", &GameStat::OnNextBtnClick).
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/FieldContext.h"

namespace iw {

class GameObject;

enum FieldFlags : unsigned {
  kFieldOptional = 0,
  kFieldRequired = 1u << 0,  // must be given; a reference, or an entry of a list of them, must not be empty
};

// The values a number field may take, both ends included. A file's value outside is an error that
// names the range; a field without one takes any value of its type.
struct FieldRange {
  double min;
  double max;
};
inline constexpr FieldRange kCounts{0, 10000};  // things a scene makes or holds: fighters, waves, copies
inline constexpr FieldRange kSeconds{0, 3600};  // a time the game waits or lasts: up to an hour
inline constexpr FieldRange kSpeeds{0, 1000};   // units or degrees per second
inline constexpr FieldRange kPercent{0, 100};

// How one field is read from a scene file, written back and copied; FieldList makes one per field.
class FieldAccess {
 public:
  virtual ~FieldAccess() = default;
  virtual void load(void* owner, const nlohmann::json& value, LoadContext& context) const = 0;
  virtual void dump(const void* owner, nlohmann::json& out, DumpContext& context) const = 0;
  virtual void copy(const void* from, void* to, CopyContext& context) const = 0;
};

struct FieldInfo {
  std::string name;
  unsigned flags = 0;
  std::unique_ptr<const FieldAccess> access;

  void load(void* owner, const nlohmann::json& value, LoadContext& context) const {
    access->load(owner, value, context);
  }
  void dump(const void* owner, nlohmann::json& out, DumpContext& context) const { access->dump(owner, out, context); }
  void copy(const void* from, void* to, CopyContext& context) const { access->copy(from, to, context); }
};

// A rule across the fields of one component (and what they refer to), run on every component of a
// scene file once all of the file's fields are loaded and its references resolved. It reports
// broken rules through LoadContext::fieldError.
using FieldRule = std::function<void(const void* owner, LoadContext& context)>;

// The argument a scene-configured call passes: none, a number, a flag, a text or an object.
enum class ArgumentKind { None, Int, Float, Bool, String, Object };
using CallArgument = std::variant<std::monostate, int, float, bool, std::string, Handle<GameObject>>;

// Calls one method that scene-configured calls may name.
class MethodAccess {
 public:
  virtual ~MethodAccess() = default;
  virtual void invoke(void* owner, const CallArgument& argument) const = 0;
};

struct MethodInfo {
  std::string name;
  ArgumentKind kind = ArgumentKind::None;
  std::unique_ptr<const MethodAccess> access;

  void invoke(void* owner, const CallArgument& argument) const { access->invoke(owner, argument); }
};

template <class V, class Enable = void>
struct FieldCodec;  // load(json, V&, LoadContext&), dump(const V&, json& out, DumpContext&),
                    // copy(const V&, V&, CopyContext&), and for references requireSet(const V&, LoadContext&)

namespace detail {
// Reports `value` unless it lies in `range`.
void requireInRange(double value, FieldRange range, LoadContext& context);

// Loads `target`; a required reference that loaded without a problem must not be empty (one that did
// not load, a dangling one say, is reported once, not as empty too).
template <class V>
void loadValue(const nlohmann::json& value, V& target, unsigned flags, LoadContext& context) {
  if constexpr (requires(const V& v) { FieldCodec<V>::requireSet(v, context); }) {
    if (flags & kFieldRequired) {
      std::size_t problemsBefore = context.problemCount();
      FieldCodec<V>::load(value, target, context);
      if (context.problemCount() == problemsBefore) FieldCodec<V>::requireSet(target, context);
      return;
    }
  }
  FieldCodec<V>::load(value, target, context);
}

template <class V>
constexpr bool IsNumber = std::is_arithmetic_v<V> && !std::is_same_v<V, bool>;
template <class V>
constexpr bool IsNumberList = false;
template <class E>
constexpr bool IsNumberList<std::vector<E>> = IsNumber<E>;

template <class T, class V>
class MemberField final : public FieldAccess {
 public:
  MemberField(V T::*member, unsigned flags, std::optional<FieldRange> range = std::nullopt)
      : member_(member), flags_(flags), range_(range) {}
  void load(void* owner, const nlohmann::json& value, LoadContext& context) const override {
    V& target = static_cast<T*>(owner)->*member_;
    const std::size_t problemsBefore = context.problemCount();
    loadValue(value, target, flags_, context);
    if (!range_ || context.problemCount() != problemsBefore) return;
    if constexpr (IsNumber<V>) {
      requireInRange(static_cast<double>(target), *range_, context);
    } else if constexpr (IsNumberList<V>) {
      for (std::size_t i = 0; i < target.size(); ++i) {
        LoadContext::FieldScope scope(context, "[" + std::to_string(i) + "]");
        requireInRange(static_cast<double>(target[i]), *range_, context);
      }
    }
  }
  void dump(const void* owner, nlohmann::json& out, DumpContext& context) const override {
    FieldCodec<V>::dump(static_cast<const T*>(owner)->*member_, out, context);
  }
  void copy(const void* from, void* to, CopyContext& context) const override {
    FieldCodec<V>::copy(static_cast<const T*>(from)->*member_, static_cast<T*>(to)->*member_, context);
  }

 private:
  V T::*member_;
  unsigned flags_;
  std::optional<FieldRange> range_;
};

template <class T, class Get, class Set>
class PropertyField final : public FieldAccess {
  using V = std::decay_t<std::invoke_result_t<Get, const T&>>;

 public:
  PropertyField(Get get, Set set, unsigned flags) : get_(get), set_(set), flags_(flags) {}
  void load(void* owner, const nlohmann::json& value, LoadContext& context) const override {
    T& target = *static_cast<T*>(owner);
    V v = std::invoke(get_, std::as_const(target));
    loadValue(value, v, flags_, context);
    std::invoke(set_, target, std::move(v));
  }
  void dump(const void* owner, nlohmann::json& out, DumpContext& context) const override {
    FieldCodec<V>::dump(std::invoke(get_, *static_cast<const T*>(owner)), out, context);
  }
  void copy(const void* from, void* to, CopyContext& context) const override {
    T& target = *static_cast<T*>(to);
    V v = std::invoke(get_, std::as_const(target));
    FieldCodec<V>::copy(std::invoke(get_, *static_cast<const T*>(from)), v, context);
    std::invoke(set_, target, std::move(v));
  }

 private:
  Get get_;
  Set set_;
  unsigned flags_;
};

// A method taking nothing or one argument of the kinds scene calls pass.
template <class T, class... Arg>
class MemberMethod final : public MethodAccess {
 public:
  explicit MemberMethod(void (T::*fn)(Arg...)) : fn_(fn) {}
  void invoke(void* owner, const CallArgument& argument) const override {
    T& target = *static_cast<T*>(owner);
    if constexpr (sizeof...(Arg) == 0) {
      (target.*fn_)();
    } else if constexpr ((std::is_same_v<Arg, GameObject*> && ...)) {
      (target.*fn_)(std::get<Handle<GameObject>>(argument).get());
    } else {
      (target.*fn_)(std::get<std::decay_t<Arg>>(argument)...);
    }
  }

 private:
  void (T::*fn_)(Arg...);
};
}  // namespace detail

template <class T>
class FieldList {
 public:
  template <class V>
  FieldList& field(const char* name, V T::*member, unsigned flags = kFieldOptional) {
    fields_.push_back({name, flags, std::make_unique<detail::MemberField<T, V>>(member, flags)});
    return *this;
  }
  // A number field, or a list of numbers, whose values must lie in `range`.
  template <class V>
  FieldList& field(const char* name, V T::*member, FieldRange range, unsigned flags = kFieldOptional) {
    static_assert(detail::IsNumber<V> || detail::IsNumberList<V>, "only a number field or list has a range");
    fields_.push_back({name, flags, std::make_unique<detail::MemberField<T, V>>(member, flags, range)});
    return *this;
  }
  FieldList& method(const char* name, void (T::*fn)()) { return addMethod(name, ArgumentKind::None, fn); }
  FieldList& method(const char* name, void (T::*fn)(int)) { return addMethod(name, ArgumentKind::Int, fn); }
  FieldList& method(const char* name, void (T::*fn)(float)) { return addMethod(name, ArgumentKind::Float, fn); }
  FieldList& method(const char* name, void (T::*fn)(bool)) { return addMethod(name, ArgumentKind::Bool, fn); }
  FieldList& method(const char* name, void (T::*fn)(const std::string&)) {
    return addMethod(name, ArgumentKind::String, fn);
  }
  FieldList& method(const char* name, void (T::*fn)(GameObject*)) { return addMethod(name, ArgumentKind::Object, fn); }

  // A value read and written through accessors instead of a member, for state a base class keeps
  // behind a setter (a behaviour's enabled flag): f.property("enabled", &Behaviour::enabled, &Behaviour::setEnabled).
  template <class Get, class Set>
  FieldList& property(const char* name, Get get, Set set, unsigned flags = kFieldOptional) {
    fields_.push_back({name, flags, std::make_unique<detail::PropertyField<T, Get, Set>>(get, set, flags)});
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
  template <class... Arg>
  FieldList& addMethod(const char* name, ArgumentKind kind, void (T::*fn)(Arg...)) {
    methods_.push_back({name, kind, std::make_unique<detail::MemberMethod<T, Arg...>>(fn)});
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
    if constexpr (std::is_base_of_v<Behaviour, T>) {
      made.property("enabled", &Behaviour::enabled, &Behaviour::setEnabled);
    }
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
