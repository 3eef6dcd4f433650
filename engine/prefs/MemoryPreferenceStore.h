#pragma once
// A preference store held in memory only: used by tests and as the cache behind the SQLite store.
#include <functional>
#include <map>

#include "engine/prefs/PreferenceStore.h"

namespace iw {

class MemoryPreferenceStore final : public PreferenceStore {
 public:
  std::optional<PrefValue> get(std::string_view key) const override;
  void set(std::string_view key, PrefValue value) override;
  bool hasKey(std::string_view key) const override;
  void deleteKey(std::string_view key) override;
  void deleteAll() override;
  std::vector<std::pair<std::string, PrefValue>> entries() const override;

  // True when `key` holds exactly `value` (see identicalPrefValues).
  bool holds(std::string_view key, const PrefValue& value) const;
  bool empty() const { return values_.empty(); }

 private:
  // std::string's ordering compares bytes as unsigned char, which is the byte order entries() promises.
  std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace iw
