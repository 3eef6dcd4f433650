#pragma once
// The profile as the game reads it: a value the game cannot use under a key it knows (see
// ProfileValueRules) reads as absent, so the reader gets its default, with one warning per key. A
// damaged or hand-edited profile never sends the game round a loop or misreads a number.
#include <memory>
#include <set>
#include <string>

#include "engine/prefs/PreferenceStore.h"

class CheckedPreferenceStore final : public iw::PreferenceStore {
 public:
  explicit CheckedPreferenceStore(std::unique_ptr<iw::PreferenceStore> store);

  std::optional<iw::PrefValue> get(std::string_view key) const override;
  void set(std::string_view key, iw::PrefValue value) override;
  bool hasKey(std::string_view key) const override;
  void deleteKey(std::string_view key) override;
  void deleteAll() override;
  std::vector<std::pair<std::string, iw::PrefValue>> entries() const override;

 private:
  // Whether the game can use `value` under `key`; warns the first time a key's value is unusable.
  bool usable(std::string_view key, const iw::PrefValue& value) const;

  std::unique_ptr<iw::PreferenceStore> store_;
  mutable std::set<std::string, std::less<>> warned_;
};
