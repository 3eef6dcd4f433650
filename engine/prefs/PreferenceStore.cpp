/*
 * Builds the typed getters and setters on the virtual get() and set(), so a store implements only
 * the untyped operations. The getters share readAs(), which does not convert between types: an int
 * read as a float gives the fallback. The free functions name, compare and print values and keys
 * for stores and their messages.
 */
#include "engine/prefs/PreferenceStore.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace iw {
namespace {

template <class T, class Fallback>
T readAs(const PreferenceStore& store, std::string_view key, Fallback fallback) {
  std::optional<PrefValue> value = store.get(key);
  if (value) {
    // `value` is a local copy, so moving a string out of it leaves the store unchanged.
    if (T* typed = std::get_if<T>(&*value)) return std::move(*typed);
  }
  return T(fallback);
}

}  // namespace

const char* prefTypeName(const PrefValue& value) {
  // In the order of PrefValue's alternatives, since index() picks the name.
  static constexpr const char* kNames[] = {"int", "float", "string"};
  return kNames[value.index()];
}

bool identicalPrefValues(const PrefValue& a, const PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

std::string printableKey(std::string_view key) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string shown;
  for (char c : key) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      // A newline becomes \x0a; a backslash is printable and stays single, so the result cannot
      // always be turned back into the key.
      shown += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
    }
  }
  return shown;
}

std::int32_t PreferenceStore::getInt(std::string_view key, std::int32_t fallback) const {
  return readAs<std::int32_t>(*this, key, fallback);
}

float PreferenceStore::getFloat(std::string_view key, float fallback) const {
  return readAs<float>(*this, key, fallback);
}

std::string PreferenceStore::getString(std::string_view key, std::string_view fallback) const {
  return readAs<std::string>(*this, key, fallback);
}

void PreferenceStore::setInt(std::string_view key, std::int32_t value) { set(key, PrefValue(value)); }

void PreferenceStore::setAll(const std::vector<std::pair<std::string, PrefValue>>& values) {
  // If set() throws, the entries before it stay set.
  for (const auto& [key, value] : values) set(key, value);
}

void PreferenceStore::addInt(std::string_view key, std::int64_t amount) {
  using Limits = std::numeric_limits<std::int32_t>;
  // Added in 64 bits: 2147483640 plus 10 is 2147483650, which is clamped to 2147483647.
  const std::int64_t sum = std::clamp<std::int64_t>(getInt(key) + amount, Limits::min(), Limits::max());
  setInt(key, static_cast<std::int32_t>(sum));
}

void PreferenceStore::setFloat(std::string_view key, float value) { set(key, PrefValue(value)); }

void PreferenceStore::setString(std::string_view key, std::string_view value) {
  set(key, PrefValue(std::string(value)));
}

}  // namespace iw
