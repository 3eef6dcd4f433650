#pragma once
// The player's profile settings: a typed key-value store. Keys are arbitrary byte strings; each key
// holds one value that is a 32-bit int, a 32-bit float or a UTF-8 string.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace iw {

using PrefValue = std::variant<std::int32_t, float, std::string>;

// "int", "float" or "string".
const char* prefTypeName(const PrefValue& value);

// True when both hold the same type and the same value; floats compare by bit pattern, so 0.0 and
// -0.0 differ and a NaN matches the identical NaN.
bool identicalPrefValues(const PrefValue& a, const PrefValue& b);

// A key as messages show it: every byte outside printable ASCII as \xNN.
std::string printableKey(std::string_view key);

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  // Reads return `fallback` when the key is missing or holds a value of another type.
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;

  // A set replaces any value, of any type, under the key.
  void setInt(std::string_view key, std::int32_t value);
  // Adds `amount` to the int under the key (0 when it holds none); the sum stops at the ends of the
  // int range instead of overflowing.
  void addInt(std::string_view key, std::int64_t amount);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  virtual std::optional<PrefValue> get(std::string_view key) const = 0;
  // Does nothing when the key already holds the identical typed value.
  virtual void set(std::string_view key, PrefValue value) = 0;
  // Sets each entry in turn (a later one of the same key wins). A store on disk makes it one change:
  // when a write fails, none of the entries is stored.
  virtual void setAll(const std::vector<std::pair<std::string, PrefValue>>& values);
  virtual bool hasKey(std::string_view key) const = 0;
  virtual void deleteKey(std::string_view key) = 0;
  virtual void deleteAll() = 0;
  // Every entry, sorted by key in byte order.
  virtual std::vector<std::pair<std::string, PrefValue>> entries() const = 0;
};

// A store that cannot be opened or written.
class PreferenceStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace iw
