#pragma once
// The value kinds a field can have and how each is read from a scene file, copied and written.
// Component headers include this for their reflect functions, so it stays light: the JSON library
// is only declared here (json_fwd.hpp), and every look at a JSON value goes through the helpers
// below, defined in Fields.cpp. Only a source file that builds or reads JSON itself includes
// <nlohmann/json.hpp>.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/scene/FieldContext.h"
#include "engine/scene/Fields.h"

namespace iw {

namespace detail {
const char* jsonKind(const nlohmann::json& value);
// Reports "expected <what>, got <kind of value>".
void expected(LoadContext& c, std::string_view what, const nlohmann::json& got);
bool readNumbers(const nlohmann::json& value, float* out, std::size_t minCount, std::size_t maxCount);
// A whole number within [min, max]; false after reporting a value of another kind or out of range.
bool loadInteger(const nlohmann::json& j, std::int64_t& v, std::int64_t min, std::int64_t max, LoadContext& c);
// The text of a string value, or null when the value is not a string.
const std::string* stringOf(const nlohmann::json& j);
bool isNull(const nlohmann::json& j);
bool isArray(const nlohmann::json& j);
std::size_t arraySize(const nlohmann::json& j);
const nlohmann::json& arrayElement(const nlohmann::json& j, std::size_t index);
// "[index]", the part of a field path that names a list entry.
std::string entryPart(std::size_t index);

void writeBool(nlohmann::json& out, bool v);
void writeInteger(nlohmann::json& out, std::int64_t v);
void writeUnsigned(nlohmann::json& out, std::uint64_t v);
void writeNumber(nlohmann::json& out, double v);
void writeString(nlohmann::json& out, std::string_view v);
void writeNull(nlohmann::json& out);
void writeNumbers(nlohmann::json& out, const float* values, std::size_t count);
// Makes `out` an empty array; append adds an entry to it and returns the entry to write.
void makeArray(nlohmann::json& out);
nlohmann::json& append(nlohmann::json& array);

// References: the object a reference names (null for null) and the component type after it. False
// after reporting a value that is neither a reference string nor null, or one that does not resolve.
bool loadReference(const nlohmann::json& j, GameObject*& object, std::string& componentType, LoadContext& c);
void referenceNamesComponent(const nlohmann::json& j, LoadContext& c);
void referenceLacksComponent(const nlohmann::json& j, std::string_view componentType, LoadContext& c);
void writeReference(nlohmann::json& out, const Object* target, DumpContext& c);
}  // namespace detail

// Values copied as they are.
template <class V>
struct PlainCodec {
  static void copy(const V& from, V& to, CopyContext&) { to = from; }
};

// References of every kind (objects, components, assets) test as empty when not set.
template <class V>
struct ReferenceCodec {
  static void requireSet(const V& v, LoadContext& c) {
    if (!v) c.error("required reference is empty");
  }
};

template <>
struct FieldCodec<bool> : PlainCodec<bool> {
  static void load(const nlohmann::json& j, bool& v, LoadContext& c);
  static void dump(const bool& v, nlohmann::json& out, DumpContext&) { detail::writeBool(out, v); }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> : PlainCodec<V> {
  static void load(const nlohmann::json& j, V& v, LoadContext& c) {
    // Scene files hold 64-bit signed whole numbers: an unsigned 64-bit field reads up to their top.
    constexpr std::int64_t max = std::numeric_limits<V>::digits >= 63
                                     ? std::numeric_limits<std::int64_t>::max()
                                     : static_cast<std::int64_t>(std::numeric_limits<V>::max());
    std::int64_t wide = 0;
    if (detail::loadInteger(j, wide, static_cast<std::int64_t>(std::numeric_limits<V>::min()), max, c)) {
      v = static_cast<V>(wide);
    }
  }
  static void dump(const V& v, nlohmann::json& out, DumpContext&) {
    if constexpr (std::is_signed_v<V>) {
      detail::writeInteger(out, static_cast<std::int64_t>(v));
    } else {
      detail::writeUnsigned(out, static_cast<std::uint64_t>(v));
    }
  }
};

template <>
struct FieldCodec<double> : PlainCodec<double> {
  static void load(const nlohmann::json& j, double& v, LoadContext& c);
  static void dump(const double& v, nlohmann::json& out, DumpContext&) { detail::writeNumber(out, v); }
};

template <>
struct FieldCodec<float> : PlainCodec<float> {
  // Numbers past a float's range are refused rather than read as infinity.
  static void load(const nlohmann::json& j, float& v, LoadContext& c);
  static void dump(const float& v, nlohmann::json& out, DumpContext&) { detail::writeNumber(out, v); }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> : PlainCodec<V> {
  static void load(const nlohmann::json& j, V& v, LoadContext& c) {
    std::underlying_type_t<V> raw = static_cast<std::underlying_type_t<V>>(v);
    FieldCodec<std::underlying_type_t<V>>::load(j, raw, c);
    v = static_cast<V>(raw);
  }
  static void dump(const V& v, nlohmann::json& out, DumpContext& c) {
    FieldCodec<std::underlying_type_t<V>>::dump(static_cast<std::underlying_type_t<V>>(v), out, c);
  }
};

template <>
struct FieldCodec<std::string> : PlainCodec<std::string> {
  static void load(const nlohmann::json& j, std::string& v, LoadContext& c);
  static void dump(const std::string& v, nlohmann::json& out, DumpContext&) { detail::writeString(out, v); }
};

template <>
struct FieldCodec<Vector2> : PlainCodec<Vector2> {
  static void load(const nlohmann::json& j, Vector2& v, LoadContext& c);
  static void dump(const Vector2& v, nlohmann::json& out, DumpContext&) {
    const float n[] = {v.x, v.y};
    detail::writeNumbers(out, n, 2);
  }
};

template <>
struct FieldCodec<Vector3> : PlainCodec<Vector3> {
  static void load(const nlohmann::json& j, Vector3& v, LoadContext& c);
  static void dump(const Vector3& v, nlohmann::json& out, DumpContext&) {
    const float n[] = {v.x, v.y, v.z};
    detail::writeNumbers(out, n, 3);
  }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> : PlainCodec<Quaternion> {
  static void load(const nlohmann::json& j, Quaternion& v, LoadContext& c);
  static void dump(const Quaternion& v, nlohmann::json& out, DumpContext&);
};

// Colours are [r, g, b] or [r, g, b, a] with channels in [0, 1].
template <>
struct FieldCodec<Color> : PlainCodec<Color> {
  static void load(const nlohmann::json& j, Color& v, LoadContext& c);
  static void dump(const Color& v, nlohmann::json& out, DumpContext&) {
    const float n[] = {v.r, v.g, v.b, v.a};
    detail::writeNumbers(out, n, 4);
  }
};

// References: "@id" names an object of the same file, "@template/name" a template, and a trailing
// "/Type" picks a component on it. A reference to a component without a type picks the first
// component of the field's type. null leaves the reference empty.
template <class T>
struct FieldCodec<Handle<T>> : ReferenceCodec<Handle<T>> {
  static void load(const nlohmann::json& j, Handle<T>& v, LoadContext& c) {
    GameObject* object = nullptr;
    std::string typeName;
    if (!detail::loadReference(j, object, typeName, c)) return;
    if (!object) {
      v.reset();
      return;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
      if (!typeName.empty()) {
        detail::referenceNamesComponent(j, c);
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
      detail::referenceLacksComponent(j, typeName.empty() ? typeDisplayName(typeid(T)) : typeName, c);
    }
  }
  static void dump(const Handle<T>& v, nlohmann::json& out, DumpContext& c) { detail::writeReference(out, v.get(), c); }
  static void copy(const Handle<T>& from, Handle<T>& to, CopyContext& c) {
    to = from ? Handle<T>(static_cast<T*>(c.remap(from.get()))) : Handle<T>();
  }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static void load(const nlohmann::json& j, std::vector<V>& v, LoadContext& c) {
    if (!detail::isArray(j)) {
      detail::expected(c, "an array", j);
      return;
    }
    v.assign(detail::arraySize(j), V{});
    for (std::size_t i = 0; i < v.size(); ++i) {
      LoadContext::FieldScope scope(c, detail::entryPart(i));
      FieldCodec<V>::load(detail::arrayElement(j, i), v[i], c);
    }
  }
  static void dump(const std::vector<V>& v, nlohmann::json& out, DumpContext& c) {
    detail::makeArray(out);
    for (const V& item : v) FieldCodec<V>::dump(item, detail::append(out), c);
  }
  static void copy(const std::vector<V>& from, std::vector<V>& to, CopyContext& c) {
    to.assign(from.size(), V{});
    for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<V>::copy(from[i], to[i], c);
  }
  // A required list of references has no empty entry.
  static void requireSet(const std::vector<V>& v, LoadContext& c) requires
      requires(const V& item, LoadContext& context) {
    FieldCodec<V>::requireSet(item, context);
  }
  {
    for (std::size_t i = 0; i < v.size(); ++i) {
      LoadContext::FieldScope scope(c, detail::entryPart(i));
      FieldCodec<V>::requireSet(v[i], c);
    }
  }
};

// Plain records with their own reflect function are JSON objects with the same strict rules.
template <class V>
requires Reflected<V>
struct FieldCodec<V> {
  static void load(const nlohmann::json& j, V& v, LoadContext& c) { loadFields(fieldsOf<V>(), &v, j, c); }
  static void dump(const V& v, nlohmann::json& out, DumpContext& c) { dumpFields(fieldsOf<V>(), &v, out, c); }
  static void copy(const V& from, V& to, CopyContext& c) { copyFields(fieldsOf<V>(), &from, &to, c); }
};

}  // namespace iw
