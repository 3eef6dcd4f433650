/*
 * Wraps another preference store and filters what comes out of it: single reads and the full
 * listing put each value through usable(), while writes and deletions go straight to the wrapped
 * store. An unusable value therefore stays stored until it is overwritten or deleted.
 */
#include "profile/CheckedPreferenceStore.h"

#include "engine/core/Log.h"
#include "profile/ProfileValueRules.h"

CheckedPreferenceStore::CheckedPreferenceStore(std::unique_ptr<iw::PreferenceStore> store) : store_(std::move(store)) {}

bool CheckedPreferenceStore::usable(std::string_view key, const iw::PrefValue& value) const {
  const std::optional<std::string> problem = ProfileValueRules::problem(key, value);
  if (!problem) return true;
  // emplace reports whether the key was new, which limits the warning; warned_ is mutable because
  // const readers fill it.
  if (warned_.emplace(key).second) iw::logWarning("the profile's " + *problem + "; it is read as absent");
  return false;
}

std::optional<iw::PrefValue> CheckedPreferenceStore::get(std::string_view key) const {
  std::optional<iw::PrefValue> value = store_->get(key);
  if (value && !usable(key, *value)) return std::nullopt;
  return value;
}

void CheckedPreferenceStore::set(std::string_view key, iw::PrefValue value) { store_->set(key, std::move(value)); }

// Asks get() rather than the wrapped store, so a key with an unusable value counts as missing here
// too.
bool CheckedPreferenceStore::hasKey(std::string_view key) const { return get(key).has_value(); }

void CheckedPreferenceStore::deleteKey(std::string_view key) { store_->deleteKey(key); }

void CheckedPreferenceStore::deleteAll() { store_->deleteAll(); }

std::vector<std::pair<std::string, iw::PrefValue>> CheckedPreferenceStore::entries() const {
  std::vector<std::pair<std::string, iw::PrefValue>> kept = store_->entries();
  std::erase_if(kept, [this](const auto& entry) { return !usable(entry.first, entry.second); });
  return kept;
}
