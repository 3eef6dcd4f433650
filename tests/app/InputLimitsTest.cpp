// What the program reads from outside, taken whole and bounded: scripts that are no file, no end or
// no text; an import that waits on its source without keeping the profile locked; a file-size limit
// on the profile's writes; a data file's number past its range.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "support/Command.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace iw::test {
namespace {

using ::testing::HasSubstr;

// Each script is refused with exit code 1 and a message naming it. The profile is in memory, so no
// run leaves anything for the next.
TEST(InputLimitsTest, AScriptThatIsNoReadableFileOfSaneSizeEndsWithExit1) {
  const TempDir dir;
  std::filesystem::create_directory(dir / "folder");
  // 5 << 20 is 5,242,880 bytes, past the 4 MiB (4,194,304 bytes) named in the expected message.
  std::ofstream(dir / "huge.txt") << std::string(5 << 20, '#');
  struct Case {
    std::string file;
    const char* says;
  };
  // The rows fail at different steps: /dev/zero would never end if read, while /proc/self/mem
  // looks like a regular file and fails only once it is read. For the missing file just the name
  // is checked, not the reason.
  const Case cases[] = {
      {"/dev/zero", "/dev/zero is not a regular file"},
      {(dir / "folder").string(), "folder is a directory"},
      {"/proc/self/mem", "/proc/self/mem: cannot be read"},
      {(dir / "huge.txt").string(), "huge.txt: more than the 4 MiB an input may hold"},
      {(dir / "missing.txt").string(), "missing.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const CommandResult result = runIronwake({"--profile", ":memory:", "run-script", c.file});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_THAT(result.err, HasSubstr(c.says));
  }
}

// Holds an import open halfway and changes the same profile from a second process, which must
// succeed.
TEST(InputLimitsTest, AnImportWaitingOnItsSourceLeavesTheProfileToOthers) {
  const TempDir dir;
  const std::string db = (dir / "p.db").string();
  const std::filesystem::path pipe = dir / "import.json";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  RunningIronwake import({"--profile", db, "profile", "import", pipe.string()});
  // Opening the writing end returns once the import has opened the pipe and waits for its text.
  const int writer = ::open(pipe.c_str(), O_WRONLY);
  // The import now has the pipe open but no text, and it stays that way until something is written
  // or this end is closed.
  ASSERT_GE(writer, 0);
  const CommandResult set = runIronwake({"--profile", db, "profile", "set", "Cash", "5"});
  EXPECT_EQ(set.exitCode, 0) << set.err;
  const std::string text = R"({"Tutorial": {"type": "int", "value": 1}})";
  // The text is far smaller than a pipe's buffer, so one write takes it whole. The close that
  // follows gives the import its end of input; waiting for the import before closing could block
  // both sides for good.
  EXPECT_EQ(::write(writer, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  ::close(writer);
  const CommandResult imported = import.finish();
  EXPECT_EQ(imported.exitCode, 0) << imported.err;
  // Cash was set while the import waited and is still there, so the import adds to the profile and
  // does not replace it.
  EXPECT_EQ(runIronwake({"--profile", db, "profile", "list"}).out, "Cash int 5\nTutorial int 1\n");
}

TEST(InputLimitsTest, AFileSizeLimitIsReportedAsAFullDiskWithExit2) {
  const TempDir dir;
  const std::string db = (dir / "p.db").string();
  // Stored before the limit applies, so there is an earlier value whose survival can be checked.
  ASSERT_EQ(runIronwake({"--profile", db, "profile", "set", "Cash", "5"}).exitCode, 0);
  CommandResult result;
  {
    // 40 * 1024 is the 40960 of the expected message, and the value of 65536 characters cannot fit
    // under it. The inner block ends the limit's lifetime before the profile is listed again.
    FileSizeLimit limit(std::size_t{40} * 1024, true);
    result = runIronwake({"--profile", db, "profile", "set", "Big", std::string(std::size_t{64} * 1024, 'x')});
  }
  EXPECT_EQ(result.exitCode, 2) << result.err;
  EXPECT_THAT(result.err, HasSubstr("the disk is full or files may not grow past this process's size limit of 40960"));
  // The failed write leaves neither a partial Big nor damage to Cash.
  EXPECT_EQ(runIronwake({"--profile", db, "profile", "list"}).out, "Cash int 5\n");
}

TEST(InputLimitsTest, ACatalogueStatPastItsRangeEndsTheSessionWithExit1NamingIt) {
  const TempDir dir;
  const std::filesystem::path data = dir / "data";
  std::filesystem::copy(Engine::builtInDataDir(), data, std::filesystem::copy_options::recursive);
  // The temporary stream closes at the end of this statement, before the same file is opened again
  // for writing.
  nlohmann::json catalogue = nlohmann::json::parse(std::ifstream(data / "WeaponsData.json"));
  // Index 1 is the second weapon, and the message must give the same zero-based index. 9.2e18 is
  // still a valid JSON number, so parsing succeeds and the range check has to catch it.
  catalogue["weaponsList"][1]["damageValue"] = 9.2e18;
  std::ofstream(data / "WeaponsData.json") << catalogue.dump();
  std::ofstream(dir / "script.txt") << "wait-frames 2\n";
  const CommandResult result =
      runIronwake({"--data", data.string(), "--profile", ":memory:", "run-script", (dir / "script.txt").string()});
  EXPECT_EQ(result.exitCode, 1) << result.err;
  EXPECT_THAT(result.err, HasSubstr((data / "WeaponsData.json").string() + ": weaponsList[1].damageValue: "));
  EXPECT_THAT(result.err, HasSubstr("is not between 0 and 100"));
}

}  // namespace
}  // namespace iw::test
