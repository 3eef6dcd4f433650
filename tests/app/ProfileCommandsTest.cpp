// The profile tools called directly, for what a separate process cannot easily show.
#include <gmock/gmock.h>

#include <sstream>

#include "app/cli/ProfileCommands.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace iw::app {
namespace {

TEST(ProfileCommandsTest, AnExportToAnOutputThatFailsSaysSoAndFails) {
  MemoryPreferenceStore store;
  store.setInt("Cash", 5);
  std::ostringstream full;
  full.setstate(std::ios::badbit);  // as standard output on a full disk
  std::ostringstream err;
  EXPECT_EQ(profileExport(store, std::nullopt, full, err), 1);
  EXPECT_THAT(err.str(), ::testing::HasSubstr("cannot write the export"));
}

}  // namespace
}  // namespace iw::app
