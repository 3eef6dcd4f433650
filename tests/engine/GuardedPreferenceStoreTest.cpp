// The store a session writes through: a failed write never throws into the game, and nothing is
// written after it.
#include <gtest/gtest.h>

#include "engine/prefs/GuardedPreferenceStore.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace iw {
namespace {

// A store with room for `room` more writes, as a disk that fills up.
class FillingStore final : public PreferenceStore {
 public:
  explicit FillingStore(int writes) : room(writes) {}
  std::optional<PrefValue> get(std::string_view key) const override { return values.get(key); }
  void set(std::string_view key, PrefValue value) override {
    use();
    values.set(key, std::move(value));
  }
  bool hasKey(std::string_view key) const override { return values.hasKey(key); }
  void deleteKey(std::string_view key) override {
    use();
    values.deleteKey(key);
  }
  void deleteAll() override {
    use();
    values.deleteAll();
  }
  std::vector<std::pair<std::string, PrefValue>> entries() const override { return values.entries(); }

  int room;
  MemoryPreferenceStore values;

 private:
  void use() {
    if (room-- <= 0) throw PreferenceStoreError("disk full");
  }
};

TEST(GuardedPreferenceStoreTest, TheFirstFailureIsKeptAndNothingIsWrittenAfterIt) {
  auto filling = std::make_unique<FillingStore>(2);
  FillingStore& disk = *filling;
  GuardedPreferenceStore store(std::move(filling));
  store.setInt("Cash", 100);
  store.setInt("Tutorial", 1);
  EXPECT_EQ(store.failure(), std::nullopt);

  EXPECT_NO_THROW(store.setInt("Cash", 150));
  EXPECT_EQ(store.failure(), "disk full");
  // Room again: the session is ending, and a write after the failed one would store a state the
  // game never had.
  disk.room = 10;
  store.setInt("SelectMode", 2);
  store.deleteKey("Tutorial");
  store.deleteAll();
  EXPECT_EQ(store.failure(), "disk full");
  const std::vector<std::pair<std::string, PrefValue>> kept{{"Cash", 100}, {"Tutorial", 1}};
  EXPECT_EQ(store.entries(), kept);
  EXPECT_EQ(store.getInt("Cash"), 100);
}

}  // namespace
}  // namespace iw
