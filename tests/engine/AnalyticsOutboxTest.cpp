// The outbox file on the disk: what a planted file or link next to it can and cannot do.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/analytics/AnalyticsOutbox.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

namespace iw {
namespace {
namespace fs = std::filesystem;

using test::readFile;
TEST(AnalyticsOutboxTest, ALinkPlantedWhereTheFileIsWrittenIsNeverFollowed) {
  const test::TempDir dir;
  const fs::path outbox = dir / "profile.db-analytics.jsonl";
  std::ofstream(dir / "victim") << "precious";
  for (const char* planted : {"profile.db-analytics.jsonl.tmp", "profile.db-analytics.jsonl.XXXXXX"}) {
    fs::create_symlink(dir / "victim", dir / planted);
  }
  ASSERT_EQ(AnalyticsOutbox(outbox).store({{"A", 1.0, {}}, {"B", 2.0, {}}}), std::nullopt);
  EXPECT_EQ(readFile(dir / "victim"), "precious");
  EXPECT_FALSE(fs::is_symlink(outbox));
  const AnalyticsOutbox::Loaded loaded = AnalyticsOutbox(outbox).load(10);
  ASSERT_EQ(loaded.events.size(), 2u);
  EXPECT_EQ(loaded.events[1].name, "B");
  // Nothing of the writer's is left beside the outbox.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 4u);
}

}  // namespace
}  // namespace iw
