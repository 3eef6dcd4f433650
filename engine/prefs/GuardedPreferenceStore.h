#pragma once
// The store a running game writes through. A failed write would otherwise unwind through scene code
// in the middle of a frame; here it does not throw: the first failure is kept, and that write and
// every later one are dropped, so that the session can end after the frame with everything written
// before the failure intact.
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace iw {

class GuardedPreferenceStore final : public PreferenceStore {
 public:
  explicit GuardedPreferenceStore(std::unique_ptr<PreferenceStore> store);

  // Why the first failed write failed; nothing while every write has succeeded.
  const std::optional<std::string>& failure() const { return failure_; }

  std::optional<PrefValue> get(std::string_view key) const override;
  void set(std::string_view key, PrefValue value) override;
  bool hasKey(std::string_view key) const override;
  void deleteKey(std::string_view key) override;
  void deleteAll() override;
  std::vector<std::pair<std::string, PrefValue>> entries() const override;

 private:
  template <class Write>
  void guard(Write&& write);

  std::unique_ptr<PreferenceStore> store_;
  std::optional<std::string> failure_;
};

}  // namespace iw
