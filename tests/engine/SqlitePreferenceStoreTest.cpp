// The SQLite store on real files: what reaches the disk, what survives a killed process, and what
// happens to files and locations it cannot use.
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/ChildProcess.h"
#include "support/FileBytes.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace iw {
namespace {
namespace fs = std::filesystem;

using test::readFile;
using test::writeFile;

// Appends to the last name without a separator, unlike the / operator: "profile.db" and "-wal"
// give "profile.db-wal", the name SQLite uses for its side file.
fs::path withSuffix(fs::path path, const char* suffix) {
  path += suffix;
  return path;
}

// The store files moved aside in `dir` (side files excluded).
std::vector<fs::path> movedAside(const fs::path& dir) {
  // A directory is listed in no particular order, so callers expect a single file or sort what
  // they get.
  std::vector<fs::path> moved;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("profile.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
      moved.push_back(entry.path());
    }
  }
  return moved;
}

// A sound store file with `bytes` written over its header at `offset`.
void rewriteHeader(const fs::path& file, std::size_t offset, std::string_view bytes) {
  // The temporary store is closed at the end of this statement, before the file's bytes are read
  // and changed.
  SqlitePreferenceStore::open(file)->setInt("Cash", 5);
  std::string content = readFile(file);
  // Replaces as many bytes as it writes, so the rest of the file keeps its place.
  content.replace(offset, bytes.size(), bytes);
  writeFile(file, content);
}

// A plain connection, to build files the store did not write and to hold locks against it.
using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// Creates a database where there is none, which the cases with foreign tables use. The returned
// owner closes the connection.
Connection connect(const fs::path& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  return Connection(db, &sqlite3_close);
}

// Runs several statements separated by semicolons in one call. A failure is recorded and the test
// goes on.
void runSql(sqlite3* db, const char* sql) {
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
}

class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  std::vector<std::string> warnings() const { return log_.at(LogLevel::Warning); }

  test::LogCapture log_;
  test::TempDir dir_;
  // Built from dir_, so it has to stay declared after it.
  fs::path file_ = dir_ / "profile.db";
};

TEST_F(SqlitePreferenceStoreTest, ChildProcessWritesAreReadByParent) {
  // The store is released and never destroyed, so nothing a destructor might write can help the
  // values reach the file.
  test::ChildProcess child([&] {
    // Left open on purpose: each set must already be in the file when it returns.
    PreferenceStore* store = SqlitePreferenceStore::open(file_).release();
    store->setInt("level", 7);
    store->setFloat("volume", 0.25f);
    store->setString("name", "Ada");
  });
  // The child must be gone before the parent opens the file, because a second writer is refused
  // while the first is alive.
  ASSERT_EQ(child.wait(), 0);
  const auto store = SqlitePreferenceStore::open(file_);
  EXPECT_EQ(store->getInt("level"), 7);
  EXPECT_EQ(store->getFloat("volume"), 0.25f);
  EXPECT_EQ(store->getString("name"), "Ada");
}

TEST_F(SqlitePreferenceStoreTest, OnlyRealChangesTouchTheFile) {
  struct Case {
    const char* what;
    std::function<void(PreferenceStore&)> apply;
    bool changesFile;
  };
  // The type is part of a value, so 1 and 1.0f differ. Negative zero equals zero under ==, so the
  // store has to tell them apart by something finer than that.
  const Case cases[] = {
      {"same int", [](PreferenceStore& s) { s.setInt("count", 1); }, false},
      {"same float", [](PreferenceStore& s) { s.setFloat("zero", 0.0f); }, false},
      {"same string", [](PreferenceStore& s) { s.setString("name", "Ada"); }, false},
      {"delete of a missing key", [](PreferenceStore& s) { s.deleteKey("absent"); }, false},
      {"other int", [](PreferenceStore& s) { s.setInt("count", 2); }, true},
      {"same number as a float", [](PreferenceStore& s) { s.setFloat("count", 1.0f); }, true},
      {"negative zero", [](PreferenceStore& s) { s.setFloat("zero", -0.0f); }, true},
      {"new key", [](PreferenceStore& s) { s.setInt("new", 0); }, true},
      {"delete", [](PreferenceStore& s) { s.deleteKey("name"); }, true},
      {"delete all", [](PreferenceStore& s) { s.deleteAll(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test::TempDir dir;
    const fs::path file = dir / "profile.db";
    {
      const auto seed = SqlitePreferenceStore::open(file);
      seed->setInt("count", 1);
      seed->setFloat("zero", 0.0f);
      seed->setString("name", "Ada");
    }
    // A reopened store, so the comparison rests on what was loaded from the file.
    const auto store = SqlitePreferenceStore::open(file);
    // A commit may sit in the write-ahead log before it reaches the main file, so both are
    // compared.
    const auto snapshot = [&] { return readFile(file) + '|' + readFile(withSuffix(file, "-wal")); };
    const std::string before = snapshot();
    if (c.changesFile) {
      c.apply(*store);
    } else {
      // SQLite itself leaves pages alone when a write changes nothing, so the bytes alone cannot tell
      // a skipped set from a redundant one. With another connection holding the write lock, a set
      // that tried to write would wait for it and fail.
      const Connection writer = connect(file);
      // IMMEDIATE takes the write lock now instead of at the first write. The transaction itself
      // changes nothing, so the snapshot stays valid.
      runSql(writer.get(), "BEGIN IMMEDIATE");
      EXPECT_NO_THROW(c.apply(*store));
    }
    EXPECT_EQ(snapshot() != before, c.changesFile);
  }
}

// A child counts upwards in the store and reports each number through a pipe until it is killed.
// What the store then holds is compared with the last number reported.
TEST_F(SqlitePreferenceStoreTest, KilledWriterLeavesLastCompletedSet) {
  // Differs from run to run so that the kills fall in different places; the trace prints it for
  // use in a repeat.
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::int32_t reported = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Index 0 is the reading end and index 1 the writing end. Each process closes the one it does
    // not use; were the parent to keep its writing end, the loop that drains the pipe would never
    // see the end.
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    test::ChildProcess child([&] {
      ::close(reports[0]);
      const auto store = SqlitePreferenceStore::open(file_);
      for (std::int32_t next = store->getInt("counter") + 1;; ++next) {
        // The set comes before the report, so a number in the pipe stands for a set that has
        // returned. The other order would let the parent expect a value that was never stored.
        store->setInt("counter", next);
        // The loop has no other way out but the kill, so a failed report ends the child.
        if (::write(reports[1], &next, sizeof next) != sizeof next) ::_exit(1);
      }
    });
    ::close(reports[1]);
    // Blocks until the first report arrives, so the kill cannot land before at least one set is
    // complete.
    std::int32_t value = 0;
    ASSERT_EQ(::read(reports[0], &value, sizeof value), static_cast<ssize_t>(sizeof value));
    // Each round picks up where the killed one stopped.
    EXPECT_GE(value, reported + 1);
    reported = value;
    // Up to 20 ms, to hit the writer at varying points of its work.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
    // SIGKILL is 9, so 137 is expected. It proves the child was still writing and had not ended by
    // itself with code 1.
    EXPECT_EQ(child.kill(), 128 + SIGKILL);
    while (::read(reports[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) reported = value;
    ::close(reports[0]);

    const auto store = SqlitePreferenceStore::open(file_);
    const std::int32_t stored = store->getInt("counter");
    // The kill may land after a commit and before its report.
    EXPECT_TRUE(stored == reported || stored == reported + 1) << "stored " << stored << ", reported " << reported;
    // The next child counts on from the stored value. If 41 was reported but 42 stored, its first
    // report is 43, and a limit based on 41 would be too loose.
    reported = stored;
  }
  // A killed writer is an ordinary event: the store must not treat what it left behind as damage.
  EXPECT_TRUE(warnings().empty());
}

// Whatever is wrong with the file, opening it for writing has to give an empty, working store and
// keep the old bytes under another name.
TEST_F(SqlitePreferenceStoreTest, UnusableFileIsMovedAsideWithAWarning) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  // The schema format is passed with its length of 4, as it begins with zero bytes, where a plain
  // C string would end.
  const Case cases[] = {
      {"not a database", [](const fs::path& file) { writeFile(file, "just some text, no database here\n"); }},
      {"not a database, with side files",
       [](const fs::path& file) {
         writeFile(file, std::string(8192, 'G'));
         writeFile(withSuffix(file, "-wal"), "wal bytes");
         writeFile(withSuffix(file, "-shm"), "shm bytes");
       }},
      {"another layout of the table",
       [](const fs::path& file) { runSql(connect(file).get(), "CREATE TABLE preferences (name, setting)"); }},
      {"another program's database",
       [](const fs::path& file) { runSql(connect(file).get(), "CREATE TABLE scores (player TEXT, points INTEGER)"); }},
      {"a schema format this SQLite cannot read",
       [](const fs::path& file) { rewriteHeader(file, 44, std::string_view("\0\0\0\x05", 4)); }},
      {"a file format only a newer SQLite may write", [](const fs::path& file) { rewriteHeader(file, 18, "\x03"); }},
      {"damaged pages",
       [](const fs::path& file) {
         {
           const auto store = SqlitePreferenceStore::open(file);
           // 300 rows of more than 100 bytes each fill well over the three pages of 4096 bytes
           // that the damage below needs.
           for (int i = 0; i < 300; ++i) store->setString("key " + std::to_string(i), std::string(100, 'v'));
         }
         std::string bytes = readFile(file);
         ASSERT_GT(bytes.size(), 3 * 4096u);
         // Overwrites bytes 8192 to 12287, the third page. The header in the first page stays
         // whole, so the file still looks like a database and the damage shows only further in.
         bytes.replace(std::size_t{2} * 4096, 4096, 4096, '\xFF');
         writeFile(file, bytes);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test::TempDir dir;
    const fs::path file = dir / "profile.db";
    log_.clear();
    c.make(file);
    const std::string original = readFile(file);
    // Taken before the open, which moves the side file along with the main one.
    const std::string originalWal = readFile(withSuffix(file, "-wal"));

    auto store = SqlitePreferenceStore::open(file);
    EXPECT_TRUE(store->entries().empty());
    store->setInt("fresh", 1);
    // Closes the first writer, as the reopen below would otherwise be refused.
    store.reset();
    // The replacement must open as a sound file: one moved copy and one warning in total show that
    // nothing was set aside a second time.
    store = SqlitePreferenceStore::open(file);
    EXPECT_EQ(store->getInt("fresh"), 1);

    const std::vector<fs::path> moved = movedAside(dir.path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(std::regex_match(moved[0].filename().string(), std::regex(R"(profile\.db\.corrupt-\d{8}T\d{6}Z)")));
    // Compared as booleans: a database's bytes make an unreadable failure message.
    EXPECT_TRUE(readFile(moved[0]) == original);
    // The log keeps the moved file's full name plus its suffix, so SQLite would still find the two
    // as a pair.
    EXPECT_TRUE(readFile(withSuffix(moved[0], "-wal")) == originalWal);
    ASSERT_EQ(warnings().size(), 1u);
    // The space after the path matters: the moved file's name starts with the same path, so
    // without it the search could match that one instead.
    EXPECT_NE(warnings()[0].find(file.string() + " "), std::string::npos) << warnings()[0];
    EXPECT_NE(warnings()[0].find(moved[0].string()), std::string::npos) << warnings()[0];
  }
}

// Each case breaks a sound profile's surroundings, not its contents, and mends them again.
struct SurroundingFault {
  const char* what;
  const char* cause;  // what the error must name besides the path
  std::function<void(const fs::path&)> make;
  // Has to undo make completely, because the same file is opened again afterwards and must still
  // hold its value.
  std::function<void(const fs::path&)> mend;
};

// When only the side files are at fault, moving the profile aside would lose a good one. Opening
// must fail instead, for readers and writers alike, and leave the file as it is.
TEST_F(SqlitePreferenceStoreTest, ASurroundingFaultKeepsTheProfile) {
  // One function serves the directory and the links: fs::remove deletes an empty directory, and
  // for a link it deletes the link and not its target.
  const auto removeSide = [](const char* suffix) {
    return [suffix](const fs::path& file) { fs::remove(withSuffix(file, suffix)); };
  };
  const SurroundingFault faults[] = {
      {"PATH-wal is a directory", "directory",
       [](const fs::path& file) { fs::create_directory(withSuffix(file, "-wal")); }, removeSide("-wal")},
      {"PATH-wal links to /dev/null", "/dev/null",
       [](const fs::path& file) { fs::create_symlink("/dev/null", withSuffix(file, "-wal")); }, removeSide("-wal")},
      {"PATH-shm links to /dev/null", "/dev/null",
       [](const fs::path& file) { fs::create_symlink("/dev/null", withSuffix(file, "-shm")); }, removeSide("-shm")},
  };
  for (const SurroundingFault& fault : faults) {
    SCOPED_TRACE(fault.what);
    const test::TempDir dir;
    const fs::path file = dir / "profile.db";
    SqlitePreferenceStore::open(file)->setInt("Cash", 5);
    const std::string bytes = readFile(file);
    fault.make(file);
    for (StoreAccess access : {StoreAccess::Read, StoreAccess::Write}) {
      // Caught by hand because the message is checked too: it has to name both the file and the
      // cause.
      try {
        SqlitePreferenceStore::open(file, access);
        ADD_FAILURE() << "open succeeded";
      } catch (const PreferenceStoreError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(fault.cause), std::string::npos) << error.what();
      }
    }
    EXPECT_TRUE(movedAside(dir.path()).empty());
    EXPECT_TRUE(readFile(file) == bytes);
    fault.mend(file);
    EXPECT_EQ(SqlitePreferenceStore::open(file)->getInt("Cash"), 5);
  }
  EXPECT_TRUE(warnings().empty());
}

// Permissions bind ordinary users only, so a child running as root becomes one first. A failed
// check ends the child with exit code 1 after saying why on standard error.
void requireInChild(bool holds, const std::string& what) {
  if (holds) return;
  // The child has its own copy of the test's state, so a gtest failure recorded there would not
  // reach the parent. The parent sees just the exit code, and this text gives the reason.
  std::fprintf(stderr, "child: %s\n", what.c_str());
  throw std::runtime_error(what);
}

void becomeOrdinaryUser() {
  constexpr uid_t kNobody = 65534;
  // Without root there is nothing to give up, and the calls below would fail.
  if (::geteuid() != 0) return;
  // The order matters: after setuid the process may no longer change its groups, so these go
  // first. The && stops at the first call that fails.
  requireInChild(::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0, "cannot drop root");
}

TEST_F(SqlitePreferenceStoreTest, APermissionFaultKeepsTheProfile) {
  struct Case {
    const char* what;
    fs::perms perms;
    bool readable;
  };
  const Case cases[] = {{"read-only", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, true},
                        {"unreadable", fs::perms::none, false}};
  SqlitePreferenceStore::open(file_)->setInt("Cash", 5);
  const std::string bytes = readFile(file_);
  // Lets the ordinary user reach the folder and create files in it, so that the profile's own
  // permissions are the only obstacle.
  fs::permissions(dir_.path(), fs::perms::all);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::permissions(file_, c.perms);
    // Runs in a child because giving up root cannot be taken back, and the test process needs its
    // rights for the later cases.
    test::ChildProcess child([&] {
      becomeOrdinaryUser();
      for (StoreAccess access : {StoreAccess::Read, StoreAccess::Write}) {
        try {
          const auto store = SqlitePreferenceStore::open(file_, access);
          // Reading the read-only file is the one combination of the four that may get here. A
          // failed check throws a runtime_error, which the handler below does not catch, so it
          // ends the child.
          requireInChild(access == StoreAccess::Read && c.readable, "open succeeded");
          requireInChild(store->getInt("Cash") == 5, "the profile reads differently");
        } catch (const PreferenceStoreError& error) {
          const std::string message = error.what();
          requireInChild(message.find(file_.string()) != std::string::npos &&
                             message.find("Permission denied") != std::string::npos,
                         message);
        }
      }
    });
    EXPECT_EQ(child.wait(), 0);
    EXPECT_TRUE(movedAside(dir_.path()).empty());
    EXPECT_TRUE(readFile(file_) == bytes);
  }
  EXPECT_TRUE(warnings().empty());
}

// With read access a missing file stays missing and an unusable one stays where it is. Both read
// as empty.
TEST_F(SqlitePreferenceStoreTest, AReaderChangesNothingOnDisk) {
  const auto missing = SqlitePreferenceStore::open(file_, StoreAccess::Read);
  EXPECT_TRUE(missing->entries().empty());
  EXPECT_FALSE(fs::exists(file_));

  writeFile(file_, "no database here");
  const auto garbage = SqlitePreferenceStore::open(file_, StoreAccess::Read);
  EXPECT_TRUE(garbage->entries().empty());
  EXPECT_THROW(garbage->setInt("Cash", 1), PreferenceStoreError);
  EXPECT_EQ(readFile(file_), "no database here");
  EXPECT_TRUE(movedAside(dir_.path()).empty());
  // One warning in total: the unusable file causes it, while a missing profile is normal and gives
  // none.
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_NE(warnings()[0].find(file_.string()), std::string::npos) << warnings()[0];
}

TEST_F(SqlitePreferenceStoreTest, OneWriterAtATimeWhileReadersSeeItsWrites) {
  auto writer = SqlitePreferenceStore::open(file_);
  writer->setInt("Cash", 5);
  // Returns 0 when the store behaves as it should for the given access, which means success for a
  // reader and a refusal for a writer. Both calls below can therefore expect 0.
  const auto openInChild = [&](StoreAccess access) {
    test::ChildProcess child([&] {
      try {
        const auto store = SqlitePreferenceStore::open(file_, access);
        // Also shows that the value is visible while the writer is still open.
        requireInChild(store->getInt("Cash") == 5, "the writer's value is not seen");
        requireInChild(access == StoreAccess::Read, "a second writer was let in");
      } catch (const PreferenceStoreError& error) {
        const std::string message = error.what();
        requireInChild(access == StoreAccess::Write && message.find(file_.string()) != std::string::npos &&
                           message.find("in use") != std::string::npos,
                       message);
      }
    });
    return child.wait();
  };
  EXPECT_EQ(openInChild(StoreAccess::Read), 0);
  EXPECT_EQ(openInChild(StoreAccess::Write), 0);
  // A second writer in the same process is checked apart, since some kinds of file lock keep out
  // only other processes.
  EXPECT_THROW(SqlitePreferenceStore::open(file_), PreferenceStoreError);
  // Closing the writer has to free the profile for the next one.
  writer.reset();
  EXPECT_EQ(SqlitePreferenceStore::open(file_)->getInt("Cash"), 5);
  EXPECT_TRUE(warnings().empty());
}

// `file` with one bit of the first `text` in it flipped.
void flipBit(const fs::path& file, std::string_view text, std::size_t at, char bit) {
  std::string bytes = readFile(file);
  const std::size_t found = bytes.find(text);
  ASSERT_NE(found, std::string::npos) << text;
  // The text must occur once only, or the flip might hit a stale copy that no row uses.
  ASSERT_EQ(bytes.find(text, found + 1), std::string::npos) << text;
  // Flips in place, so lengths and page layout stay valid and SQLite itself has nothing to object
  // to. With bit 0x10, 'a' (0x61) becomes 'q' (0x71), which turns "Tutorial" into "Tutoriql".
  bytes[found + at] = static_cast<char>(bytes[found + at] ^ bit);
  writeFile(file, bytes);
}

TEST_F(SqlitePreferenceStoreTest, ADamagedRowIsReportedAndTheFileKeptAsideWithTheRestCarriedOver) {
  struct Case {
    const char* what;
    const char* text;  // where the bit flips
    std::size_t at;
    const char* shown;  // the damaged key as the warning shows it
    // The rows that must survive, in the order entries() gives them, as the comparison includes
    // the order.
    std::vector<std::pair<std::string, PrefValue>> intact;
  };
  // The damaged key is reported as it now reads, while a damaged value is reported under its
  // intact key.
  const Case cases[] = {
      {"a key", "Tutorial", 6, "Tutoriql", {{"Cash", 1000}, {"name", std::string("Ada Lovelace")}}},
      {"a value", "Lovelace", 0, "name", {{"Cash", 1000}, {"Tutorial", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const test::TempDir dir;
    const fs::path file = dir / "profile.db";
    log_.clear();
    {
      // Closed at the end of the block, so that the rows are in the main file, the one flipBit
      // edits.
      const auto store = SqlitePreferenceStore::open(file);
      store->setInt("Cash", 1000);
      store->setInt("Tutorial", 1);
      store->setString("name", "Ada Lovelace");
    }
    flipBit(file, c.text, c.at, 0x10);
    const std::string damaged = readFile(file);

    // The reader goes first: it skips the bad row but leaves the file alone, so the writer meets
    // the same damage.
    const auto reader = SqlitePreferenceStore::open(file, StoreAccess::Read);
    EXPECT_EQ(reader->entries(), c.intact);
    EXPECT_TRUE(readFile(file) == damaged);
    EXPECT_TRUE(movedAside(dir.path()).empty());

    // The writer puts the sound rows into a new file and keeps the damaged one, byte for byte,
    // under another name.
    const auto store = SqlitePreferenceStore::open(file);
    EXPECT_EQ(store->entries(), c.intact);
    const std::vector<fs::path> moved = movedAside(dir.path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(readFile(moved[0]) == damaged);
    // One from the reader and one from the writer. Only the second can name a moved copy, since
    // the reader moves nothing.
    ASSERT_EQ(warnings().size(), 2u);
    for (const std::string& warning : warnings()) {
      EXPECT_NE(warning.find(std::string("\"") + c.shown + "\""), std::string::npos) << warning;
    }
    EXPECT_NE(warnings()[1].find(moved[0].string()), std::string::npos) << warnings()[1];
  }
}

TEST_F(SqlitePreferenceStoreTest, AProfileWrittenWithoutChecksumsIsReadAndGetsThem) {
  {
    const Connection old = connect(file_);
    // The same three columns the store works with, but none for a checksum, so the store has to
    // accept this layout as well as its own.
    runSql(old.get(),
           "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL,"
           " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), value NOT NULL) WITHOUT ROWID;"
           "INSERT INTO preferences VALUES ('Cash', 'int', 1000), ('Tutorial', 'int', 1)");
  }
  const std::string before = readFile(file_);
  EXPECT_EQ(SqlitePreferenceStore::open(file_, StoreAccess::Read)->getInt("Cash"), 1000);
  // Reading alone must not upgrade the file.
  EXPECT_TRUE(readFile(file_) == before);
  // Opening for writing is what adds the checksums. The store is closed again at once, before
  // flipBit changes the file.
  EXPECT_EQ(SqlitePreferenceStore::open(file_)->getInt("Tutorial"), 1);
  EXPECT_TRUE(warnings().empty());
  // From now on the rows are checked.
  flipBit(file_, "Tutorial", 6, 0x10);
  const auto store = SqlitePreferenceStore::open(file_);
  const std::vector<std::pair<std::string, PrefValue>> intact{{"Cash", 1000}};
  EXPECT_EQ(store->entries(), intact);
  // Only the last open saw damage. Taking in the old layout was silent, as checked above.
  EXPECT_EQ(warnings().size(), 1u);
}

TEST_F(SqlitePreferenceStoreTest, RepeatedFailuresKeepEveryMovedCopy) {
  const std::vector<std::string> garbage{"first garbage", "second garbage", "third garbage"};
  for (const std::string& bytes : garbage) {
    // The open before has moved the last garbage away, so each round writes a new file at the same
    // path.
    writeFile(file_, bytes);
    SqlitePreferenceStore::open(file_);
  }
  // The stamp in a moved file's name counts whole seconds, so these quick failures may share one.
  // No copy may overwrite another even then.
  std::vector<std::string> kept;
  for (const fs::path& moved : movedAside(dir_.path())) kept.push_back(readFile(moved));
  // The expected list is already in alphabetical order, so sorting makes the two comparable.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, garbage);
  EXPECT_EQ(warnings().size(), garbage.size());
}

// Here the place is at fault and there is no profile to save, so the store must throw and neither
// move nor replace what it finds.
TEST_F(SqlitePreferenceStoreTest, UnusableLocationThrowsNamingThePath) {
  writeFile(dir_ / "blocker", "a regular file");
  fs::create_directory(dir_ / "folder");
  const fs::path paths[] = {
      dir_ / "blocker" / "profile.db",          // parent is a regular file
      dir_ / "blocker" / "sub" / "profile.db",  // a missing parent cannot be created under a file
      dir_ / "folder",                          // a directory where the file should be
  };
  for (const fs::path& path : paths) {
    SCOPED_TRACE(path.string());
    try {
      SqlitePreferenceStore::open(path);
      ADD_FAILURE() << "open succeeded";
    } catch (const PreferenceStoreError& error) {
      EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
  }
  EXPECT_EQ(readFile(dir_ / "blocker"), "a regular file");
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
  EXPECT_TRUE(warnings().empty());
  EXPECT_THROW(SqlitePreferenceStore::open(""), PreferenceStoreError);
}

TEST_F(SqlitePreferenceStoreTest, ATableDefinitionSQLiteCannotCompileIsSetAsideWithEveryRow) {
  {
    const auto store = SqlitePreferenceStore::open(file_);
    store->setInt("Cash", 1000);
    store->setString("name", "Ada Lovelace");
  }
  // "type IN (...)" becomes a call of the unknown function "type$IN": the rows can still be read,
  // but neither the check nor any write can be prepared.
  flipBit(file_, "type IN", 4, 0x04);
  // The flip turned the space (0x20) into '$' (0x24). The bytes are taken now to prove later that
  // the moved file is exactly this one.
  const std::string damaged = readFile(file_);
  const std::vector<std::pair<std::string, PrefValue>> rows{{"Cash", 1000}, {"name", std::string("Ada Lovelace")}};
  // A reader needs no write statement, so it still gets both rows.
  EXPECT_EQ(SqlitePreferenceStore::open(file_, StoreAccess::Read)->entries(), rows);

  auto store = SqlitePreferenceStore::open(file_);
  EXPECT_EQ(store->entries(), rows);
  // Proves that the store now works on a table it can write to, with the rows carried over.
  store->setInt("Cash", 2000);
  store.reset();
  EXPECT_EQ(SqlitePreferenceStore::open(file_)->getInt("Cash"), 2000);
  const std::vector<fs::path> moved = movedAside(dir_.path());
  // Still one after the last open, so the new file was accepted as sound.
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_TRUE(readFile(moved[0]) == damaged);
  // The reader's and the writer's.
  ASSERT_EQ(warnings().size(), 2u);
  for (const std::string& warning : warnings()) EXPECT_NE(warning.find("type$IN"), std::string::npos) << warning;
}

// SQLite names its side files after the path it is given, so two names for one file would lead to
// two separate logs. The store refuses such a profile for both kinds of access.
TEST_F(SqlitePreferenceStoreTest, AProfileWithTwoNamesIsRefused) {
  SqlitePreferenceStore::open(file_)->setInt("Cash", 5);
  fs::create_hard_link(file_, dir_ / "other.db");
  for (StoreAccess access : {StoreAccess::Read, StoreAccess::Write}) {
    try {
      SqlitePreferenceStore::open(file_, access);
      ADD_FAILURE() << "open succeeded";
    } catch (const PreferenceStoreError& error) {
      EXPECT_NE(std::string(error.what()).find(file_.string() + " has 2 names (hard links)"), std::string::npos)
          << error.what();
    }
  }
  EXPECT_TRUE(movedAside(dir_.path()).empty());
  // With the second name gone the profile opens again, unchanged.
  fs::remove(dir_ / "other.db");
  EXPECT_EQ(SqlitePreferenceStore::open(file_)->getInt("Cash"), 5);
}

TEST_F(SqlitePreferenceStoreTest, AFolderThisUserCannotWriteIsReadAndRefusedForWriting) {
  SqlitePreferenceStore::open(file_)->setInt("Cash", 5);
  // The file itself is open to everyone, which leaves the folder as the only obstacle.
  fs::permissions(file_, fs::perms::all);
  // Reading and entering stay allowed but creating files does not, and a writer needs to create
  // side files next to the profile.
  fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  test::ChildProcess child([&] {
    becomeOrdinaryUser();
    requireInChild(SqlitePreferenceStore::open(file_, StoreAccess::Read)->getInt("Cash") == 5,
                   "the profile reads differently");
    try {
      SqlitePreferenceStore::open(file_);
      requireInChild(false, "open for writing succeeded");
    } catch (const PreferenceStoreError& error) {
      const std::string message = error.what();
      // The message has to name the folder and the reason.
      requireInChild(message.find(dir_.path().string()) != std::string::npos &&
                         message.find("Permission denied") != std::string::npos,
                     message);
    }
  });
  EXPECT_EQ(child.wait(), 0);
  // Deleting files needs write permission on their folder, so it is given back before the
  // temporary folder is cleaned up.
  fs::permissions(dir_.path(), fs::perms::all);
  EXPECT_TRUE(warnings().empty());
}

}  // namespace
}  // namespace iw
