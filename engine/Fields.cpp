/*
 * Moves values between JSON and the fields of records. loadFields walks the JSON object and hands
 * each value to its field's codec, while dumpFields and copyFields walk the field list. Bad input
 * is reported to the LoadContext and loading goes on, so one pass can gather several problems. A
 * value that a codec here rejects leaves its field as it was.
 */
#include "engine/FieldCodecs.h"

#include <algorithm>

#include "engine/JsonText.h"

namespace iw {

namespace detail {
// The library stores 5 as unsigned and -5 as signed, so both count as whole numbers; 5.0 is a
// float.
const char* jsonKind(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "a whole number";
    case nlohmann::json::value_t::number_float: return "a number";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::object: return "an object";
    default: return "an unsupported value";
  }
}

// `out` needs room for maxCount floats. On false it may be partly written, so the loaders below
// read into a local array first. A number such as 1e39 fails because it exceeds the float range.
bool readNumbers(const nlohmann::json& value, float* out, std::size_t minCount, std::size_t maxCount) {
  if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number() || !fits<float>(value[i].get<double>())) return false;
    out[i] = static_cast<float>(value[i].get<double>());
  }
  return true;
}
}  // namespace detail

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
    v = math::euler({n[0], n[1], n[2]});
  } else {
    c.error("expected Euler angles [x, y, z] in degrees");
  }
}

// The angles are worked out from the rotation, so they can differ from the ones loaded and still
// describe the same rotation.
nlohmann::json FieldCodec<Quaternion>::dump(const Quaternion& v, DumpContext&) {
  Vector3 e = math::eulerAngles(v);
  return {e.x, e.y, e.z};
}

void FieldCodec<Color>::load(const nlohmann::json& j, Color& v, LoadContext& c) {
  // The ones supply alpha when three channels are given: [0.2, 0.4, 0.6] loads with alpha 1.
  float n[4] = {1, 1, 1, 1};
  if (detail::readNumbers(j, n, 3, 4)) {
    v = {n[0], n[1], n[2], n[3]};
  } else {
    c.error("expected a colour [r, g, b] or [r, g, b, a]");
  }
}

void loadFields(const std::vector<FieldInfo>& fields, void* owner, const nlohmann::json& values, LoadContext& context) {
  if (!values.is_object()) {
    context.error(fmt::format("expected an object of fields, got {}", detail::jsonKind(values)));
    return;
  }
  for (const auto& item : values.items()) {
    const std::string& key = item.key();
    auto field = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == key; });
    // Opened before the lookup result is tested, so that the "unknown field" error also carries
    // the key.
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
  // The first loop sees just the keys present in the JSON, so absent required fields need this
  // second pass. An absent optional field is not reported and keeps its current value.
  for (const FieldInfo& field : fields) {
    if (!(field.flags & kFieldRequired)) continue;
    LoadContext::FieldScope scope(context, field.name);
    // This test must come first: indexing a const JSON object with a missing key is undefined
    // behaviour.
    if (!values.contains(field.name)) {
      context.error("required field is missing");
    } else if (values[field.name].is_null()) {
      context.error("required reference is empty");
    }
  }
}

nlohmann::json dumpFields(const std::vector<FieldInfo>& fields, const void* owner, DumpContext& context) {
  nlohmann::json out = nlohmann::json::object();
  for (const FieldInfo& field : fields) out[field.name] = field.dump(owner, context);
  return out;
}

// `from` and `to` must both be of the type the list was built for, since the void pointers carry
// no type to check.
void copyFields(const std::vector<FieldInfo>& fields, const void* from, void* to, CopyContext& context) {
  for (const FieldInfo& field : fields) field.copy(from, to, context);
}

}  // namespace iw
