#pragma once
// The value kinds a field can have and how each is read from a scene file, copied and written.
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/FieldContext.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace iw {

namespace detail {
const char* jsonKind(const nlohmann::json& value);
bool readNumbers(const nlohmann::json& value, float* out, std::size_t minCount, std::size_t maxCount);
// Whether `value` lies within the finite range of V.
template <class V>
bool fits(double value) {
  return std::abs(value) <= static_cast<double>(std::numeric_limits<V>::max());
}
}  // namespace detail

// Values copied as they are.
template <class V>
struct PlainCodec {
  static void copy(const V& from, V& to, CopyContext&) { to = from; }
};

// JSON scalars read as they are once their kind is right.
template <class V>
struct ScalarCodec : PlainCodec<V> {
  static void read(const nlohmann::json& j, V& v, LoadContext& c, bool rightKind, const char* expected) {
    if (rightKind) {
      v = j.get<V>();
    } else {
      c.error(fmt::format("expected {}, got {}", expected, detail::jsonKind(j)));
    }
  }
  static nlohmann::json dump(const V& v, DumpContext&) { return v; }
};

template <>
struct FieldCodec<bool> : ScalarCodec<bool> {
  static void load(const nlohmann::json& j, bool& v, LoadContext& c) { read(j, v, c, j.is_boolean(), "true or false"); }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> : PlainCodec<V> {
  static void load(const nlohmann::json& j, V& v, LoadContext& c) {
    if (!j.is_number_integer()) {
      c.error(fmt::format("expected a whole number, got {}", detail::jsonKind(j)));
      return;
    }
    bool fits =
        j.is_number_unsigned() ? std::in_range<V>(j.get<std::uint64_t>()) : std::in_range<V>(j.get<std::int64_t>());
    if (!fits) {
      c.error(fmt::format("{} is out of range", j.dump()));
      return;
    }
    v = j.get<V>();
  }
  static nlohmann::json dump(const V& v, DumpContext&) { return v; }
};

// Numbers past the field's range are refused rather than read as infinity.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> : PlainCodec<V> {
  static void load(const nlohmann::json& j, V& v, LoadContext& c) {
    if (!j.is_number()) {
      c.error(fmt::format("expected a number, got {}", detail::jsonKind(j)));
    } else if (!detail::fits<V>(j.get<double>())) {
      c.error(fmt::format("{} is out of range", j.dump()));
    } else {
      v = static_cast<V>(j.get<double>());
    }
  }
  static nlohmann::json dump(const V& v, DumpContext&) { return v; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> : PlainCodec<V> {
  static void load(const nlohmann::json& j, V& v, LoadContext& c) {
    std::underlying_type_t<V> raw{};
    FieldCodec<std::underlying_type_t<V>>::load(j, raw, c);
    v = static_cast<V>(raw);
  }
  static nlohmann::json dump(const V& v, DumpContext&) { return static_cast<std::underlying_type_t<V>>(v); }
};

template <>
struct FieldCodec<std::string> : ScalarCodec<std::string> {
  static void load(const nlohmann::json& j, std::string& v, LoadContext& c) { read(j, v, c, j.is_string(), "a string"); }
};

template <>
struct FieldCodec<Vector2> : PlainCodec<Vector2> {
  static void load(const nlohmann::json& j, Vector2& v, LoadContext& c);
  static nlohmann::json dump(const Vector2& v, DumpContext&) { return {v.x, v.y}; }
};

template <>
struct FieldCodec<Vector3> : PlainCodec<Vector3> {
  static void load(const nlohmann::json& j, Vector3& v, LoadContext& c);
  static nlohmann::json dump(const Vector3& v, DumpContext&) { return {v.x, v.y, v.z}; }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> : PlainCodec<Quaternion> {
  static void load(const nlohmann::json& j, Quaternion& v, LoadContext& c);
  static nlohmann::json dump(const Quaternion& v, DumpContext&);
};

// Colours are [r, g, b] or [r, g, b, a] with channels in [0, 1].
template <>
struct FieldCodec<Color> : PlainCodec<Color> {
  static void load(const nlohmann::json& j, Color& v, LoadContext& c);
  static nlohmann::json dump(const Color& v, DumpContext&) { return {v.r, v.g, v.b, v.a}; }
};

// References: "@id" names an object of the same file, "@template/name" a template, and a trailing
// "/Type" picks a component on it. A reference to a component without a type picks the first
// component of the field's type. null leaves the reference empty.
template <class T>
struct FieldCodec<Handle<T>> {
  static void load(const nlohmann::json& j, Handle<T>& v, LoadContext& c) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    if (!j.is_string()) {
      c.error(fmt::format("expected a reference string or null, got {}", detail::jsonKind(j)));
      return;
    }
    std::string typeName;
    GameObject* object = c.resolve(j.get_ref<const std::string&>(), typeName);
    if (!object) return;
    if constexpr (std::is_same_v<T, GameObject>) {
      if (!typeName.empty()) {
        c.error(fmt::format("\"{}\" names a component but the field holds an object", j.get<std::string>()));
        return;
      }
      v = Handle<GameObject>(object);
    } else {
      for (const auto& component : object->components()) {
        auto* match = dynamic_cast<T*>(component.get());
        if (match && (typeName.empty() || component->className() == typeName)) {
          v = Handle<T>(match);
          return;
        }
      }
      c.error(fmt::format("\"{}\" has no {}", j.get<std::string>(), typeName.empty() ? typeDisplayName(typeid(T)) : typeName));
    }
  }
  static nlohmann::json dump(const Handle<T>& v, DumpContext& c) {
    if (!v) return nullptr;
    return c.reference(v.get());
  }
  static void copy(const Handle<T>& from, Handle<T>& to, CopyContext& c) {
    to = from ? Handle<T>(static_cast<T*>(c.remap(from.get()))) : Handle<T>();
  }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static void load(const nlohmann::json& j, std::vector<V>& v, LoadContext& c) {
    if (!j.is_array()) {
      c.error(fmt::format("expected an array, got {}", detail::jsonKind(j)));
      return;
    }
    v.assign(j.size(), V{});
    for (std::size_t i = 0; i < j.size(); ++i) {
      LoadContext::FieldScope scope(c, fmt::format("[{}]", i));
      FieldCodec<V>::load(j[i], v[i], c);
    }
  }
  static nlohmann::json dump(const std::vector<V>& v, DumpContext& c) {
    nlohmann::json out = nlohmann::json::array();
    for (const V& item : v) out.push_back(FieldCodec<V>::dump(item, c));
    return out;
  }
  static void copy(const std::vector<V>& from, std::vector<V>& to, CopyContext& c) {
    to.assign(from.size(), V{});
    for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<V>::copy(from[i], to[i], c);
  }
};

// Plain records with their own reflect function are JSON objects with the same strict rules.
template <class V>
  requires Reflected<V>
struct FieldCodec<V> {
  static void load(const nlohmann::json& j, V& v, LoadContext& c) { loadFields(fieldsOf<V>(), &v, j, c); }
  static nlohmann::json dump(const V& v, DumpContext& c) { return dumpFields(fieldsOf<V>(), &v, c); }
  static void copy(const V& from, V& to, CopyContext& c) { copyFields(fieldsOf<V>(), &from, &to, c); }
};

}  // namespace iw
