// A process killed at any system call while it sets a damaged profile aside: the next open still
// finds every preference that was intact, and the damaged file is kept.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/FileBytes.h"
#include "support/LogCapture.h"
#include "support/SyscallKill.h"
#include "support/TempDir.h"

namespace iw {
namespace {
namespace fs = std::filesystem;

using test::readFile;
using test::writeFile;

// Compares whole contents and ignores names, so the damaged file may have been renamed or copied.
// Subdirectories are not searched.
bool someFileHolds(const fs::path& dir, const std::string& bytes) {
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file() && readFile(entry.path()) == bytes) return true;
  }
  return false;
}

// Repeats the same open on a fresh copy of the damaged file, killed at system call 1, then 2 and
// so on. After each kill it opens the profile again and checks the values and the damaged bytes.
TEST(SetAsideKillTest, EveryIntactValueSurvivesAKillAtAnySyscall) {
  const test::LogCapture log;
  // A profile of a dozen values, one of them damaged on the disk.
  std::vector<std::pair<std::string, PrefValue>> intact;
  std::string damaged;
  {
    const test::TempDir dir;
    const fs::path file = dir / "profile.db";
    {
      const auto store = SqlitePreferenceStore::open(file);
      for (int i = 0; i < 11; ++i) store->setInt("value " + std::to_string(i), i * 100);
      store->setString("name", "Ada Lovelace");
      store->setFloat("volume", 0.5f);
      intact = store->entries();
    }
    damaged = readFile(file);
    const std::size_t at = damaged.find("Lovelace");
    ASSERT_NE(at, std::string::npos);
    // Flips a single bit, turning the "L" (0x4C) into a backslash (0x5C). The file keeps its
    // length, and the text occurs in the value of "name", which is why that entry leaves the
    // expected list.
    damaged[at] ^= 0x10;
    std::erase_if(intact, [](const auto& entry) { return entry.first == "name"; });
  }

  int points = 0;
  std::vector<int> lost, discarded;
  for (int n = 1;; ++n) {
    const test::TempDir dir;
    const fs::path file = dir / "profile.db";
    writeFile(file, damaged);
    bool killed = false;
    try {
      killed = test::killAtSyscall([&] { SqlitePreferenceStore::open(file); }, n);
    } catch (const test::TracingRefused& refused) {
      GTEST_SKIP() << refused.what();
    }
    // The open finished before reaching its nth system call, so all kill points have been tried.
    if (!killed) break;
    ++points;
    if (SqlitePreferenceStore::open(file)->entries() != intact) lost.push_back(n);
    // Looked for after the second open, so neither the killed run nor the recovery may drop the
    // damaged file.
    if (!someFileHolds(dir.path(), damaged)) discarded.push_back(n);
  }
  // Without a lower bound, a loop that ended at once would pass with nothing tested.
  EXPECT_GT(points, 20);
  // The message is evaluated only on failure, when the list has an element, so front() is not
  // called on an empty vector.
  EXPECT_TRUE(lost.empty()) << lost.size() << " of " << points
                            << " kill points lost intact values, the first at syscall " << lost.front();
  EXPECT_TRUE(discarded.empty()) << discarded.size() << " of " << points
                                 << " kill points lost the damaged file, the first at syscall " << discarded.front();
  std::printf("%d kill points, %zu lost values, %zu lost the damaged file\n", points, lost.size(), discarded.size());
}

}  // namespace
}  // namespace iw
