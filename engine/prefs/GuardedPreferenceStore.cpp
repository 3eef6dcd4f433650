/*
 * Passes reads straight to the wrapped store and every write through guard(), which does nothing
 * once failure_ is set.
 */
#include "engine/prefs/GuardedPreferenceStore.h"

namespace iw {

GuardedPreferenceStore::GuardedPreferenceStore(std::unique_ptr<PreferenceStore> store) : store_(std::move(store)) {}

template <class Write>
void GuardedPreferenceStore::guard(Write&& write) {
  // Nothing clears failure_, so the first message stays, and later reads do not show the dropped
  // writes.
  if (failure_) return;
  try {
    write();
  } catch (const PreferenceStoreError& error) {
    // Only store errors are kept; another exception, such as a failed allocation, still reaches
    // the caller.
    failure_ = error.what();
  }
}

std::optional<PrefValue> GuardedPreferenceStore::get(std::string_view key) const { return store_->get(key); }

void GuardedPreferenceStore::set(std::string_view key, PrefValue value) {
  guard([&] { store_->set(key, std::move(value)); });
}

bool GuardedPreferenceStore::hasKey(std::string_view key) const { return store_->hasKey(key); }

void GuardedPreferenceStore::deleteKey(std::string_view key) {
  guard([&] { store_->deleteKey(key); });
}

void GuardedPreferenceStore::deleteAll() {
  guard([&] { store_->deleteAll(); });
}

std::vector<std::pair<std::string, PrefValue>> GuardedPreferenceStore::entries() const { return store_->entries(); }

}  // namespace iw
