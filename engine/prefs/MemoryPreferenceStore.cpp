/*
 * Implements the store directly on an ordered map, whose transparent comparator lets lookups take
 * a string_view without building a string.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

namespace iw {

std::optional<PrefValue> MemoryPreferenceStore::get(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void MemoryPreferenceStore::set(std::string_view key, PrefValue value) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    // The map owns its keys, so the viewed bytes are copied.
    values_.emplace(std::string(key), std::move(value));
  } else {
    found->second = std::move(value);
  }
}

bool MemoryPreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPreferenceStore::deleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found != values_.end()) values_.erase(found);
}

void MemoryPreferenceStore::deleteAll() { values_.clear(); }

std::vector<std::pair<std::string, PrefValue>> MemoryPreferenceStore::entries() const {
  // The map's own order is already the promised key order.
  return {values_.begin(), values_.end()};
}

// Compares through identicalPrefValues() so that a stored NaN matches itself;
// SqlitePreferenceStore relies on this to skip needless writes.
bool MemoryPreferenceStore::holds(std::string_view key, const PrefValue& value) const {
  const auto found = values_.find(key);
  return found != values_.end() && identicalPrefValues(found->second, value);
}

}  // namespace iw
