// Typed behaviour every preference store shares. Persistent backends are reopened before values are
// read back, so the checks cover what reaches storage, not just what a cache remembers.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <limits>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/TempDir.h"

namespace iw {
namespace {

struct Backend {
  const char* name;
  std::function<std::unique_ptr<PreferenceStore>(const std::filesystem::path& file)> open;
  // False where a second open would start empty, as a new SQLite ":memory:" database does;
  // reopened() then keeps the same store.
  bool persistent;
};

const Backend kBackends[] = {
    {"Memory", [](const std::filesystem::path&) { return std::make_unique<MemoryPreferenceStore>(); }, false},
    {"SqliteInMemory", [](const std::filesystem::path&) { return SqlitePreferenceStore::open(":memory:"); }, false},
    {"SqliteFile", [](const std::filesystem::path& file) { return SqlitePreferenceStore::open(file); }, true},
};

// GoogleTest finds this overload by argument lookup and prints the backend's name instead of the
// raw bytes of the struct.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

class PreferenceStoreTest : public ::testing::TestWithParam<Backend> {
 protected:
  PreferenceStore& store() { return *store_; }

  // What a later run of the program would see.
  PreferenceStore& reopened() {
    if (GetParam().persistent) {
      // The old store must close before the file is opened again; a plain assignment would open
      // the new one first. References taken from store() or reopened() before this point are dead
      // afterwards.
      store_.reset();
      store_ = GetParam().open(file_);
    }
    return *store_;
  }

 private:
  // The order of these three members matters: the path is built from the directory and the store
  // opens the path. Destruction runs backwards, so the store closes before the directory object
  // goes.
  test::TempDir dir_;
  std::filesystem::path file_ = dir_ / "profile.db";
  std::unique_ptr<PreferenceStore> store_ = GetParam().open(file_);
};

// Floats are compared by bits because NaN never equals itself and -0.0 == 0.0 would hide a lost
// sign.
std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

TEST_P(PreferenceStoreTest, MissingKeyReadsFallback) {
  store().setInt("present", 1);
  PreferenceStore& s = reopened();
  EXPECT_FALSE(s.hasKey("absent"));
  // An empty optional tells a missing key from a stored zero, which getInt without a fallback
  // cannot.
  EXPECT_EQ(s.get("absent"), std::nullopt);
  EXPECT_EQ(s.getInt("absent"), 0);
  EXPECT_EQ(s.getInt("absent", -7), -7);
  EXPECT_EQ(s.getFloat("absent"), 0.0f);
  EXPECT_EQ(s.getFloat("absent", 2.5f), 2.5f);
  EXPECT_EQ(s.getString("absent"), "");
  EXPECT_EQ(s.getString("absent", "dflt"), "dflt");
}

TEST_P(PreferenceStoreTest, ReadOfAnotherTypeReadsFallback) {
  store().setInt("int", 3);
  store().setFloat("float", 3.0f);
  store().setString("string", "3");
  PreferenceStore& s = reopened();
  // Nothing is converted: neither 3.0f nor the text "3" reads as the int 3.
  EXPECT_EQ(s.getInt("float", -1), -1);
  EXPECT_EQ(s.getInt("string", -1), -1);
  EXPECT_EQ(s.getFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(s.getFloat("string", -1.0f), -1.0f);
  EXPECT_EQ(s.getString("int", "none"), "none");
  EXPECT_EQ(s.getString("float", "none"), "none");
  EXPECT_EQ(s.getInt("int", -1), 3);
}

TEST_P(PreferenceStoreTest, SetReplacesValueOfAnyType) {
  store().setInt("k", 1);
  store().setString("k", "text");
  store().setFloat("j", 1.5f);
  store().setInt("j", 1);
  PreferenceStore& s = reopened();
  EXPECT_EQ(s.get("k"), PrefValue(std::string("text")));
  EXPECT_EQ(s.get("j"), PrefValue(1));
  // Two entries for four writes: a new type replaces the old value and does not sit beside it.
  EXPECT_EQ(s.entries().size(), 2u);
}

TEST_P(PreferenceStoreTest, DeleteKeyAndDeleteAllAreKept) {
  store().setInt("a", 1);
  store().setInt("b", 2);
  store().setInt("c", 3);
  store().deleteKey("b");
  // Deleting a key that was never set must do nothing and leave the others alone.
  store().deleteKey("never-set");
  PreferenceStore& s = reopened();
  EXPECT_TRUE(s.hasKey("a"));
  EXPECT_FALSE(s.hasKey("b"));
  EXPECT_TRUE(s.hasKey("c"));
  // Last use of s: with a persistent backend, each reopened() below destroys the store it refers
  // to.
  s.deleteAll();
  EXPECT_TRUE(reopened().entries().empty());
  reopened().setInt("a", 4);
  EXPECT_EQ(reopened().getInt("a"), 4);
}

TEST_P(PreferenceStoreTest, EntriesAreSortedByKeyBytes) {
  for (const char* key : {"b", "\xC3\xA9", "a b", "B", "a", ""}) store().setString(key, key);
  std::vector<std::string> keys;
  for (const auto& [key, value] : reopened().entries()) {
    keys.push_back(key);
    EXPECT_EQ(value, PrefValue(key));
  }
  // 0xC3 sorts after every ASCII byte when bytes compare unsigned.
  EXPECT_EQ(keys, (std::vector<std::string>{"", "B", "a", "a b", "b", "\xC3\xA9"}));
}

TEST_P(PreferenceStoreTest, AwkwardTextRoundTrips) {
  // Each text serves as key and as value. The length 13 keeps the zero byte and the four letters
  // after it; built from the bare literal, the string would end at "embedded".
  const std::string cases[] = {
      "",
      "plain",
      "with spaces  and\ttabs",
      "quote ' and \" double",
      "'; DROP TABLE preferences; --",
      "\xF0\x9F\x8E\xAE \xE6\x97\xA5\xE6\x9C\xAC \xD0\x96",  // emoji, CJK, Cyrillic
      std::string("embedded\0zero", 13),
      std::string(5000, 'x'),
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    store().setString(cases[i], cases[i]);
    store().setString("value " + std::to_string(i), cases[i]);
  }
  PreferenceStore& s = reopened();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(s.hasKey(cases[i]));
    // The fallback is not empty, since for the empty text a lost value would otherwise look like a
    // correct one.
    EXPECT_EQ(s.getString(cases[i], "missing"), cases[i]);
    EXPECT_EQ(s.getString("value " + std::to_string(i), "missing"), cases[i]);
  }
}

TEST_P(PreferenceStoreTest, DefaultViewIsTheEmptyKey) {
  // A default string_view has a null data pointer, which SQLite binds as NULL and not as empty
  // text unless the store takes care of it. Both forms must name the same key.
  store().setInt(std::string_view(), 5);
  EXPECT_EQ(reopened().getInt("", -1), 5);
  reopened().deleteKey(std::string_view());
  EXPECT_FALSE(reopened().hasKey(""));
}

TEST_P(PreferenceStoreTest, NumbersRoundTripExactly) {
  using F = std::numeric_limits<float>;
  using I = std::numeric_limits<std::int32_t>;
  const float floats[] = {
      0.1f,          1.0f / 3.0f,    -0.0f,          F::denorm_min(),
      F::min(),      F::max(),       F::lowest(),    F::epsilon(),
      F::infinity(), -F::infinity(), F::quiet_NaN(), std::bit_cast<float>(0x7FA00001u)};  // a NaN with a payload
  const std::int32_t ints[] = {I::min(), -1, 0, 1, I::max()};
  for (std::size_t i = 0; i < std::size(floats); ++i) store().setFloat("f" + std::to_string(i), floats[i]);
  for (std::size_t i = 0; i < std::size(ints); ++i) store().setInt("i" + std::to_string(i), ints[i]);
  // A change of sign alone is a change, though 0.0 == -0.0.
  store().setFloat("zero", 0.0f);
  store().setFloat("zero", -0.0f);
  PreferenceStore& s = reopened();
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    SCOPED_TRACE(floats[i]);
    // 42 is not among the stored values, so falling back to it shows up as a mismatch.
    EXPECT_EQ(bits(s.getFloat("f" + std::to_string(i), 42.0f)), bits(floats[i]));
  }
  for (std::size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(s.getInt("i" + std::to_string(i), 42), ints[i]);
  EXPECT_EQ(bits(s.getFloat("zero", 42.0f)), bits(-0.0f));
}

// Runs each test once per backend and ends its name with the backend's, which must therefore be
// unique and made of letters, digits or underscores. The test below is included too, as GoogleTest
// pairs tests and backends at start-up.
INSTANTIATE_TEST_SUITE_P(Backends, PreferenceStoreTest, ::testing::ValuesIn(kBackends),
                         [](const ::testing::TestParamInfo<Backend>& param) { return std::string(param.param.name); });

TEST_P(PreferenceStoreTest, AddedIntsStopAtTheEndsOfTheRange) {
  using Limits = std::numeric_limits<std::int32_t>;
  // Ten short of the end, so adding 50 would overshoot by 40 and has to stop at the maximum; "low"
  // mirrors this at the minimum.
  store().setInt("high", Limits::max() - 10);
  store().setInt("low", Limits::min() + 10);
  store().addInt("high", 50);
  store().addInt("low", -50);
  // A missing key counts as 0, so the sum is 3 and the key now exists.
  store().addInt("absent", 3);
  PreferenceStore& s = reopened();
  EXPECT_EQ(s.getInt("high"), Limits::max());
  EXPECT_EQ(s.getInt("low"), Limits::min());
  EXPECT_EQ(s.getInt("absent"), 3);
}

}  // namespace
}  // namespace iw
