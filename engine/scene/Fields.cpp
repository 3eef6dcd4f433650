/*
 * Moves values between JSON and typed fields, and holds the code that needs the full JSON library.
 * loadFields matches each key of an object to a field, whose access object calls the codec for its
 * type; the codecs here and in the header then use the detail helpers to test, convert and write
 * values. A bad value adds a problem to the LoadContext and leaves its target as it was in the
 * codecs below, so the remaining fields still load. Dumping and copying walk the same field list
 * without reporting anything.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodecs.h"
#include "engine/scene/JsonText.h"

namespace iw {

namespace detail {
// Whether `value` lies within the finite range of V.
template <class V>
bool fits(double value) {
  // Infinity and NaN both fail this comparison, so neither counts as fitting.
  return std::abs(value) <= static_cast<double>(std::numeric_limits<V>::max());
}

const char* jsonKind(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "a whole number";
    case nlohmann::json::value_t::number_float:
      return "a number";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::object:
      return "an object";
    default:
      return "an unsupported value";
  }
}

void expected(LoadContext& c, std::string_view what, const nlohmann::json& got) {
  c.error(fmt::format("expected {}, got {}", what, jsonKind(got)));
}

// Reports nothing itself, so that each caller can name the shape it wanted. On false, `out` may
// already hold the first few numbers, which is why callers pass a local array and assign the field
// only on success. Entries past the array's size keep what the caller put there.
bool readNumbers(const nlohmann::json& value, float* out, std::size_t minCount, std::size_t maxCount) {
  if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number() || !fits<float>(value[i].get<double>())) return false;
    out[i] = static_cast<float>(value[i].get<double>());
  }
  return true;
}

bool loadInteger(const nlohmann::json& j, std::int64_t& v, std::int64_t min, std::int64_t max, LoadContext& c) {
  if (!j.is_number_integer()) {
    expected(c, "a whole number", j);
    return false;
  }
  // This test must come before the signed read below: 9223372036854775808 (2^63) would turn
  // negative as an int64 and could pass the range check. The cast needs `max` to be zero or more,
  // as the largest value of an integer type is.
  if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
    c.error(fmt::format("{} is out of range", j.get<std::uint64_t>()));
    return false;
  }
  std::int64_t wide = j.get<std::int64_t>();
  if (wide < min || wide > max) {
    c.error(fmt::format("{} is out of range", wide));
    return false;
  }
  v = wide;
  return true;
}

// The pointer leads into `j` itself, so it holds only while that value lives unchanged.
const std::string* stringOf(const nlohmann::json& j) {
  return j.is_string() ? &j.get_ref<const std::string&>() : nullptr;
}
bool isNull(const nlohmann::json& j) { return j.is_null(); }
bool isArray(const nlohmann::json& j) { return j.is_array(); }
std::size_t arraySize(const nlohmann::json& j) { return j.size(); }
// The library's const operator[] does not check the index, which must be below arraySize(j).
const nlohmann::json& arrayElement(const nlohmann::json& j, std::size_t index) { return j[index]; }
std::string entryPart(std::size_t index) { return fmt::format("[{}]", index); }

void writeBool(nlohmann::json& out, bool v) { out = v; }
void writeInteger(nlohmann::json& out, std::int64_t v) { out = v; }
void writeUnsigned(nlohmann::json& out, std::uint64_t v) { out = v; }
void writeNumber(nlohmann::json& out, double v) { out = v; }
void writeString(nlohmann::json& out, std::string_view v) { out = std::string(v); }
void writeNull(nlohmann::json& out) { out = nullptr; }
void writeNumbers(nlohmann::json& out, const float* values, std::size_t count) {
  // Replaces whatever `out` held, since push_back throws on a value that is neither null nor an
  // array.
  out = nlohmann::json::array();
  for (std::size_t i = 0; i < count; ++i) out.push_back(values[i]);
}
void makeArray(nlohmann::json& out) { out = nlohmann::json::array(); }
// The new entry starts as null. The returned reference can dangle after the next append, as the
// array may move its entries when it grows, so each entry is written before another is added.
nlohmann::json& append(nlohmann::json& array) { return array.emplace_back(); }

// True with a null `object` means the file says null, and the handle codec then empties the field;
// false means a problem was reported and the field stays as it is. `componentType` is not touched
// for null, so it has meaning only when an object came back.
bool loadReference(const nlohmann::json& j, GameObject*& object, std::string& componentType, LoadContext& c) {
  object = nullptr;
  if (j.is_null()) return true;
  if (!j.is_string()) {
    expected(c, "a reference string or null", j);
    return false;
  }
  object = c.resolve(j.get_ref<const std::string&>(), componentType);
  return object != nullptr;
}

// Reading the text throws unless `j` is a string. The handle codec gets here, and to
// referenceLacksComponent, only after loadReference found an object, which it does for strings
// alone.
void referenceNamesComponent(const nlohmann::json& j, LoadContext& c) {
  c.error(fmt::format("\"{}\" names a component but the field holds an object", j.get<std::string>()));
}

void referenceLacksComponent(const nlohmann::json& j, std::string_view componentType, LoadContext& c) {
  c.error(fmt::format("\"{}\" has no {}", j.get<std::string>(), componentType));
}

void writeReference(nlohmann::json& out, const Object* target, DumpContext& c) {
  if (target) {
    out = c.reference(target);
  } else {
    out = nullptr;
  }
}
void requireInRange(double value, FieldRange range, LoadContext& context) {
  // Written as the condition to accept, so that NaN, which fails both comparisons, is reported.
  if (value >= range.min && value <= range.max) return;
  context.error(fmt::format("{} is not between {} and {}", value, range.min, range.max));
}

}  // namespace detail

void FieldCodec<bool>::load(const nlohmann::json& j, bool& v, LoadContext& c) {
  if (j.is_boolean()) {
    v = j.get<bool>();
  } else {
    detail::expected(c, "true or false", j);
  }
}

void FieldCodec<double>::load(const nlohmann::json& j, double& v, LoadContext& c) {
  if (j.is_number()) {
    v = j.get<double>();
  } else {
    detail::expected(c, "a number", j);
  }
}

void FieldCodec<float>::load(const nlohmann::json& j, float& v, LoadContext& c) {
  double wide = v;
  // The double codec returns no result, so a grown problem count is the sign that it failed. Going
  // on would add a second message for the same value.
  std::size_t problemsBefore = c.problemCount();
  FieldCodec<double>::load(j, wide, c);
  if (c.problemCount() != problemsBefore) return;
  // A float ends near 3.4e38: 1e39 is a valid double but is refused here, and `v` keeps its
  // earlier value.
  if (!detail::fits<float>(wide)) {
    c.error(fmt::format("{} is out of range", j.dump()));
    return;
  }
  v = static_cast<float>(wide);
}

void FieldCodec<std::string>::load(const nlohmann::json& j, std::string& v, LoadContext& c) {
  if (j.is_string()) {
    v = j.get<std::string>();
  } else {
    detail::expected(c, "a string", j);
  }
}

void FieldCodec<Vector2>::load(const nlohmann::json& j, Vector2& v, LoadContext& c) {
  float n[2];
  if (detail::readNumbers(j, n, 2, 2)) {
    v = {n[0], n[1]};
  } else {
    c.error("expected [x, y]");
  }
}

void FieldCodec<Vector3>::load(const nlohmann::json& j, Vector3& v, LoadContext& c) {
  float n[3];
  if (detail::readNumbers(j, n, 3, 3)) {
    v = {n[0], n[1], n[2]};
  } else {
    c.error("expected [x, y, z]");
  }
}

void FieldCodec<Quaternion>::load(const nlohmann::json& j, Quaternion& v, LoadContext& c) {
  float n[3];
  if (detail::readNumbers(j, n, 3, 3)) {
    // Euler angles are the file's form only; the field holds the quaternion made from them, and
    // dump converts back through eulerAngles.
    v = math::euler({n[0], n[1], n[2]});
  } else {
    c.error("expected Euler angles [x, y, z] in degrees");
  }
}

void FieldCodec<Quaternion>::dump(const Quaternion& v, nlohmann::json& out, DumpContext&) {
  Vector3 e = math::eulerAngles(v);
  const float n[] = {e.x, e.y, e.z};
  detail::writeNumbers(out, n, 3);
}

void FieldCodec<Color>::load(const nlohmann::json& j, Color& v, LoadContext& c) {
  // The fourth 1 is the alpha of a colour given with three channels: [0.5, 0, 0] loads as (0.5, 0,
  // 0, 1).
  float n[4] = {1, 1, 1, 1};
  if (detail::readNumbers(j, n, 3, 4)) {
    v = {n[0], n[1], n[2], n[3]};
  } else {
    c.error("expected a colour [r, g, b] or [r, g, b, a]");
  }
}

// `owner` must be an object of the type the list was built for, because the field accessors cast
// the bare pointer back to that type unchecked. Fields the object does not mention keep their
// current values.
void loadFields(const std::vector<FieldInfo>& fields, void* owner, const nlohmann::json& values, LoadContext& context) {
  if (!values.is_object()) {
    context.error(fmt::format("expected an object of fields, got {}", detail::jsonKind(values)));
    return;
  }
  for (const auto& item : values.items()) {
    const std::string& key = item.key();
    auto field = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == key; });
    // Opened before the lookup result is tested, so that an unknown key is named in its message
    // too. Nested records add their own scopes, giving paths such as "stats.speed".
    LoadContext::FieldScope scope(context, key);
    if (field == fields.end()) {
      context.error("unknown field");
      continue;
    }
    // A value the codec did not expect must not end the load: it is one more problem of the file.
    try {
      field->load(owner, item.value(), context);
    } catch (const nlohmann::json::exception& error) {
      context.error(jsonErrorText(error));
    }
  }
  // A second pass finds what the first could not meet. Only the key's presence counts here: a
  // required field given as null, or with a value that failed to load, is not called missing, as
  // loading it deals with that.
  for (const FieldInfo& field : fields) {
    if ((field.flags & kFieldRequired) && !values.contains(field.name)) {
      LoadContext::FieldScope scope(context, field.name);
      context.error("required field is missing");
    }
  }
}

void dumpFields(const std::vector<FieldInfo>& fields, const void* owner, nlohmann::json& out, DumpContext& context) {
  out = nlohmann::json::object();
  // Indexing the object with a new name inserts a null entry, which the field's codec then fills
  // in place.
  for (const FieldInfo& field : fields) field.dump(owner, out[field.name], context);
}

void copyFields(const std::vector<FieldInfo>& fields, const void* from, void* to, CopyContext& context) {
  // The one context goes to every field, nested records and lists included, so references at any
  // depth are remapped by the same table of copies.
  for (const FieldInfo& field : fields) field.copy(from, to, context);
}

}  // namespace iw
