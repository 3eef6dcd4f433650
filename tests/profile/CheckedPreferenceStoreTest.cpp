// The profile as a session reads it: values the game cannot use read as absent.
#include <gmock/gmock.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "profile/CheckedPreferenceStore.h"
#include "support/LogCapture.h"

namespace {

using iw::PrefValue;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(CheckedPreferenceStoreTest, AnUnusableValueReadsAsAbsentWithOneWarning) {
  iw::test::LogCapture log;
  auto values = std::make_unique<iw::MemoryPreferenceStore>();
  values->setInt("SelectedEnvironment", -1);
  values->setFloat("Cash", 5000.0f);
  values->setInt("Tutorial", 1);
  CheckedPreferenceStore store(std::move(values));
  EXPECT_EQ(store.getInt("SelectedEnvironment", 0), 0);
  EXPECT_EQ(store.getInt("SelectedEnvironment", 0), 0);
  EXPECT_FALSE(store.hasKey("Cash"));
  EXPECT_EQ(store.getInt("Tutorial"), 1);
  const std::vector<std::pair<std::string, PrefValue>> usable{{"Tutorial", 1}};
  EXPECT_EQ(store.entries(), usable);
  EXPECT_THAT(log.at(iw::LogLevel::Warning),
              ElementsAre(HasSubstr("\"SelectedEnvironment\" holds an int from 0 to 3, not -1"),
                          HasSubstr("\"Cash\" holds an int, not a float")));
  // A write of a usable value replaces the unusable one.
  store.setInt("SelectedEnvironment", 2);
  EXPECT_EQ(store.getInt("SelectedEnvironment"), 2);
}

}  // namespace
