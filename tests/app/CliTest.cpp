/*
 * Runs the ironwake command line in many ways and checks the exit code, standard output and
 * standard error it leaves behind. State passes from one command to the next through a profile
 * database in a temporary directory, so a test typically sets values, runs a command, then reads
 * the profile again to see what was kept. The exit codes tell failures apart: 1 for refused input
 * or an absent value, 2 for a profile that cannot be read or written, 4 when the bot gives up, 130
 * after an interrupt. Sessions that outlive a single call are started in the background, polled
 * for output, and then killed or interrupted.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/core/Engine.h"
#include "support/Command.h"
#include "support/FileSizeLimit.h"
#include "support/LocalHttpServer.h"
#include "support/TempDir.h"

namespace iw::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Binary mode keeps the bytes as they are on disk, so the result can be compared with captured
// output. A file that cannot be opened gives an empty string, not an error.
std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// GoogleTest builds a new fixture for each test, so no test sees the profile of another. The
// database path is just a name at first: the file exists once a command has created it, and
// several tests rely on it being absent.
class CliTest : public ::testing::Test {
 protected:
  // Puts the global option and the subcommand in front of the given words: {"get", "Cash"} runs as
  // `--profile <dir>/p.db profile get Cash`. The list is taken by value because it is changed
  // here.
  CommandResult profile(std::vector<std::string> args) {
    args.insert(args.begin(), {"--profile", db.string(), "profile"});
    return runIronwake(args);
  }
  TempDir dir;
  // Initialised from `dir`, so it must stay declared after it: members are initialised in the
  // order of their declaration.
  std::filesystem::path db = dir / "p.db";
};

TEST_F(CliTest, AValueSetInOneProcessIsReadInTheNext) {
  // The two runs have nothing in common but the database file, so the value read back must have
  // been stored there.
  EXPECT_EQ(profile({"set", "Cash", "1234"}).exitCode, 0);
  CommandResult got = profile({"get", "Cash"});
  EXPECT_EQ(got.exitCode, 0);
  EXPECT_EQ(got.out, "1234\n");
}

TEST_F(CliTest, SetGuessesTheTypeUnlessToldAndListShowsTypesSorted) {
  // Without --type, 12 becomes an int, 0.4 a float and other text a string. A 7 would be taken for
  // an int, which is why the last two values name their type.
  profile({"set", "b", "12"});
  profile({"set", "a", "0.4"});
  profile({"set", "c", "it's \"me\" ü"});
  profile({"set", "d", "7", "--type", "string"});
  profile({"set", "e", "7", "--type", "float"});
  // The keys went in as b, a, c, d, e and come out in order. The float 7 is printed without a
  // decimal point, so the type column is what tells it from an int.
  EXPECT_EQ(profile({"list"}).out, "a float 0.4\nb int 12\nc string it's \"me\" ü\nd string 7\ne float 7\n");
  CommandResult bad = profile({"set", "f", "seven", "--type", "int"});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_THAT(bad.err, HasSubstr("\"seven\" is not a 32-bit integer"));
}

TEST_F(CliTest, AMissingKeyIsAnErrorOnStandardError) {
  CommandResult got = profile({"get", "Nope"});
  EXPECT_EQ(got.exitCode, 1);
  // Standard output stays empty, so a caller that captures it does not mistake the message for a
  // value.
  EXPECT_EQ(got.out, "");
  EXPECT_THAT(got.err, HasSubstr("no value stored under \"Nope\""));
}

TEST_F(CliTest, ExportImportAndReset) {
  profile({"set", "Cash", "50"});
  profile({"set", "touchsmooths", "1.2"});
  profile({"set", "InfiniteMode", "No"});
  std::string exported = profile({"export"}).out;
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the import reads it. A named stream would still hold the text in its buffer.
  std::ofstream(dir / "backup.json") << exported;
  EXPECT_EQ(profile({"reset", "--yes"}).exitCode, 0);
  // The empty list in between proves that the values in the second export come from the import and
  // are not left over from before.
  EXPECT_EQ(profile({"list"}).out, "");
  EXPECT_EQ(profile({"import", (dir / "backup.json").string()}).exitCode, 0);
  EXPECT_EQ(profile({"export"}).out, exported);

  // "Other" would be valid alone. It stands after the bad entry so that the test can tell whether
  // the good part of a refused file slips through.
  std::ofstream(dir / "bad.json")
      << R"({"Cash": {"type": "int", "value": "lots"}, "Other": {"type": "int", "value": 1}})";
  CommandResult bad = profile({"import", (dir / "bad.json").string()});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_THAT(bad.err, HasSubstr("bad.json: \"Cash\": the value does not match the type \"int\""));
  EXPECT_EQ(profile({"get", "Other"}).exitCode, 1);  // nothing of a bad file is applied
}

TEST_F(CliTest, ValuesTheGameReadsAreCheckedAsTheyAreSetOrImported) {
  struct Case {
    // The words after `set`: the key, the value and, where needed, a --type option. The first one
    // doubles as the key that a refusal must name.
    std::vector<std::string> set;
    const char* stored;  // the list line afterwards, or nullptr when refused
    const char* why;     // what a refusal names besides the key
  };
  // A key the game reads brings its own type along: 1 under touchsmooths is stored as a float and
  // 5 under InfiniteMode as a string, though both look like ints. Ranges are probed on both sides
  // of a limit, as with 19 accepted and 20 refused for 2SelectedLevel. A key the game does not
  // read gets the guessed type and no range, so -4 passes for 9SelectedLevel.
  const Case cases[] = {
      {{"Cash", "5000"}, "Cash int 5000", nullptr},
      {{"Cash", "5000.0"}, nullptr, "32-bit integer"},
      {{"Cash", "5000", "--type", "float"}, nullptr, "int"},
      {{"Cash", "-1"}, nullptr, "0 to 2147483647"},
      {{"SelectedEnvironment", "-1"}, nullptr, "0 to 3"},
      {{"SelectedEnvironment", "4"}, nullptr, "0 to 3"},
      {{"2SelectedLevel", "19"}, "2SelectedLevel int 19", nullptr},
      {{"2SelectedLevel", "20"}, nullptr, "0 to 19"},
      {{"touchsmooths", "1"}, "touchsmooths float 1", nullptr},
      {{"touchsmooths", "7"}, nullptr, "0 to 3"},
      {{"InfiniteMode", "5"}, "InfiniteMode string 5", nullptr},
      {{"9SelectedLevel", "-4"}, "9SelectedLevel int -4", nullptr},  // no map 9: a key the game does not read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set[0] + " " + c.set[1]);
    // Clears what the case before stored, so that the whole list can be compared with one expected
    // line.
    profile({"reset"});
    std::vector<std::string> args{"set"};
    args.insert(args.end(), c.set.begin(), c.set.end());
    CommandResult set = profile(args);
    EXPECT_EQ(set.exitCode, c.stored ? 0 : 1) << set.err;
    // One comparison serves both outcomes: the stored line with its type, or nothing at all when
    // the value was refused.
    EXPECT_EQ(profile({"list"}).out, c.stored ? std::string(c.stored) + "\n" : "");
    if (c.why) {
      EXPECT_THAT(set.err, HasSubstr("\"" + c.set[0] + "\""));
      EXPECT_THAT(set.err, HasSubstr(c.why));
    }
  }
  profile({"reset"});
  // The two literals join into one JSON document with two bad entries, a float for Cash and 7 for
  // SelectMode. Both must be named, so checking has to go on past the first error, and Tutorial
  // must not be stored either.
  std::ofstream(dir / "bad.json")
      << R"({"Cash": {"type": "float", "value": 5000.0}, "SelectMode": {"type": "int", "value": 7},)"
         R"( "Tutorial": {"type": "int", "value": 1}})";
  CommandResult import = profile({"import", (dir / "bad.json").string()});
  EXPECT_EQ(import.exitCode, 1);
  EXPECT_THAT(import.err, HasSubstr("\"Cash\""));
  EXPECT_THAT(import.err, HasSubstr("\"SelectMode\""));
  EXPECT_EQ(profile({"list"}).out, "");
}

TEST_F(CliTest, AStoredValueTheGameCannotUseIsReadAsAbsentWithAWarning) {
  // Creates the database and its table with a single row. The UPDATE below has no WHERE clause and
  // turns that row into SelectedEnvironment = -1, a value that `profile set` refuses.
  profile({"set", "Cash", "1"});
  // Written by another program, past the checks of `profile set`.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(other, "UPDATE preferences SET key = 'SelectedEnvironment', value = -1", nullptr, nullptr, nullptr),
      SQLITE_OK);
  // Closed before the game starts, so this connection holds no lock on the file while the session
  // uses it.
  sqlite3_close(other);
  CommandResult result = runIronwake({"--profile", db.string(), "play", "--scene", "MainMenu", "--seconds", "20"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(result.out, HasSubstr("] scene Map1 (2)\n"));  // map 0, as on a fresh profile
  EXPECT_THAT(result.err, HasSubstr("\"SelectedEnvironment\""));
}

TEST_F(CliTest, AKeyThatDiffersFromTheGamesOnlyInCaseIsRefusedAndOtherUnknownKeysAreWarnedAbout) {
  struct Case {
    const char* key;
    int exitCode;
    const char* says;  // on standard error; nothing at all when empty
  };
  // A spelling that matches a known key except for case is an error, since the value would be
  // stored where the game does not look. A key that is merely unknown, such as Cashh, is stored
  // with a warning, and an exact match passes in silence.
  const Case cases[] = {
      {"cash", 1, "did you mean \"Cash\"?"},
      {"1selectedlevel", 1, "did you mean \"1SelectedLevel\"?"},
      {"sniper", 1, "did you mean \"SNIPER\"?"},    // a weapon of the catalogue
      {"phoniex", 1, "did you mean \"Phoniex\"?"},  // a squad member of the menu
      {"Cashh", 0, "warning: the game reads no key \"Cashh\""},
      {"Cash", 0, ""},
      {"SNIPER", 0, ""},
      {"Phoniex", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    CommandResult set = profile({"set", c.key, "1"});
    EXPECT_EQ(set.exitCode, c.exitCode);
    // Tests the first character: an empty text means that standard error must be empty too, which
    // a substring check could not show, because an empty substring is found in any output.
    if (*c.says) {
      EXPECT_THAT(set.err, HasSubstr(c.says));
    } else {
      EXPECT_EQ(set.err, "");
    }
  }
  // The four accepted keys are there and the four refused spellings are not, so a refusal stores
  // nothing under either spelling.
  EXPECT_EQ(profile({"list"}).out, "Cash int 1\nCashh int 1\nPhoniex int 1\nSNIPER int 1\n");
}

TEST_F(CliTest, ListingOrExportingAProfileThatIsNotThereNamesThePath) {
  // Both commands only read, so a missing file is an error with code 2 and not an empty profile.
  for (const char* command : {"list", "export"}) {
    CommandResult result = profile({command});
    EXPECT_EQ(result.exitCode, 2) << command;
    EXPECT_THAT(result.err, HasSubstr("no profile at " + db.string()));
    EXPECT_EQ(result.out, "");
  }
  // Checked after both runs: a mistyped path must not leave a new, empty database behind.
  EXPECT_FALSE(std::filesystem::exists(db));
}

TEST_F(CliTest, AnyStoredBytesExportAsJsonAndImportBack) {
  // JSON text must be UTF-8, so these bytes need another form in the export. The space after \xfe
  // also ends the escape: a b directly behind it would be read as one more hexadecimal digit.
  profile({"set", "caf\xe9", "\xff\xfe bytes"});  // Latin-1, not UTF-8
  profile({"set", "caf\xe9\xe9", "1"});
  // The backslash is doubled, so this key holds the four plain characters \xe9 where the first key
  // holds one byte. An export that merely escaped the byte would give both the same name and lose
  // one of them.
  profile({"set", "caf\\xe9", "a key that reads like the escape of another"});
  // JSON has no number for NaN or infinity, so these two also need a form of their own. The key
  // and value -inf begin with a dash and must still be taken as arguments, not as options.
  profile({"set", "nan", "nan", "--type", "float"});
  profile({"set", "-inf", "-inf", "--type", "float"});
  profile({"set", "Tutorial", "1"});
  const std::string listed = profile({"list"}).out;
  CommandResult exported = profile({"export"});
  EXPECT_EQ(exported.exitCode, 0) << exported.err;
  // With exceptions switched off, parse() returns a discarded value for invalid text, so a bad
  // export fails this check and its text is printed.
  EXPECT_FALSE(nlohmann::json::parse(exported.out, nullptr, false).is_discarded()) << exported.out;
  std::ofstream(dir / "backup.json") << exported.out;
  profile({"reset"});
  CommandResult imported = profile({"import", (dir / "backup.json").string()});
  EXPECT_EQ(imported.exitCode, 0) << imported.err;
  // Compared as a plain condition, so a mismatch does not print the raw bytes.
  EXPECT_TRUE(profile({"list"}).out == listed);
}

TEST_F(CliTest, AnExportThatCannotBeWrittenFailsAndLeavesNoFile) {
  // The value alone is 65,536 bytes and the limit below is 40,960, so the export cannot fit
  // whatever the JSON around it adds. The value is stored before the limit applies.
  profile({"set", "Big", std::string(std::size_t{64} * 1024, 'x')});
  const std::filesystem::path target = dir / "backup.json";
  CommandResult result;
  {
    // The limit lasts as long as this object, so the block must close before the later commands
    // write again.
    FileSizeLimit diskFull(std::size_t{40} * 1024);
    result = profile({"export", target.string()});
  }
  EXPECT_NE(result.exitCode, 0);
  EXPECT_THAT(result.err, HasSubstr(target.string()));
  EXPECT_FALSE(std::filesystem::exists(target));
  // Looks at the whole directory and not just at the target, so a half-written temporary file
  // under another name would be found. Just the profile and the files SQLite keeps beside it,
  // which share its prefix, may remain.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_THAT(entry.path().filename().string(), StartsWith("p.db"));
  }
  // The same export succeeds once the limit is gone, and the file then holds exactly what the
  // command prints when no target is given.
  EXPECT_EQ(profile({"export", target.string()}).exitCode, 0);
  EXPECT_TRUE(profile({"export"}).out == readText(target));
}

TEST_F(CliTest, AnImportIsAppliedWholeOrNotAtAll) {
  nlohmann::json doc = nlohmann::json::object();
  // A hundred values of 1024 bytes make about 100 KB. A single one would fit under the 40 KB
  // limit, so an import that stored them one at a time would get some of them in before failing.
  for (int i = 0; i < 100; ++i) {
    doc["key " + std::to_string(i)] = {{"type", "string"}, {"value", std::string(1024, 'v')}};
  }
  std::ofstream(dir / "big.json") << doc.dump();
  profile({"set", "Cash", "7"});
  CommandResult result;
  {
    FileSizeLimit diskFull(std::size_t{40} * 1024);
    result = profile({"import", (dir / "big.json").string()});
  }
  EXPECT_EQ(result.exitCode, 2);
  // Cash was there before and must be the only line: no imported key stays behind from the failed
  // write.
  EXPECT_EQ(profile({"list"}).out, "Cash int 7\n");
}

TEST_F(CliTest, AnImportFileThatIsNoProfileIsRefusedWithAMessage) {
  struct Case {
    const char* what;
    // Writes the bad file at the path it is given. A function is needed because one case has to
    // resize the file after writing it.
    std::function<void(const std::filesystem::path&)> make;
    const char* named;
  };
  const Case cases[] = {
      {"too large",
       [](const std::filesystem::path& file) {
         std::ofstream(file) << "{}";
         // Extends the two-byte file to 5,242,880 bytes. The stream above is already closed, so
         // its flush cannot come after the resize.
         std::filesystem::resize_file(file, 5 << 20);
       },
       "more than"},
      {"a number out of double range",
       [](const std::filesystem::path& file) { std::ofstream(file) << R"({"Cash": {"type": "int", "value": 1e400}})"; },
       "expected a JSON object"},
      {"a float out of float range",
       [](const std::filesystem::path& file) { std::ofstream(file) << R"({"x": {"type": "float", "value": 1e39}})"; },
       "\"x\""},
      {"an unsigned number past the int range",
       [](const std::filesystem::path& file) {
         // This is 2^64 - 1, which the parser keeps as an unsigned number. Cast to a signed int it
         // would become -1, so the range has to be checked before any conversion.
         std::ofstream(file) << R"({"x": {"type": "int", "value": 18446744073709551615}})";
       },
       "\"x\""},
      {"bad hexadecimal",
       [](const std::filesystem::path& file) {
         // Two hexadecimal digits make a byte, so three digits cannot be decoded.
         std::ofstream(file) << R"({"x": {"type": "string", "valueHex": "abc"}})";
       },
       "\"x\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path file = dir / "in.json";
    c.make(file);
    CommandResult result = profile({"import", file.string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr(file.string()));
    EXPECT_THAT(result.err, HasSubstr(c.named));
    // Holds whether or not the refused import created a database, as listing an absent profile
    // prints nothing on standard output either.
    EXPECT_EQ(profile({"list"}).out, "");
  }
}

TEST_F(CliTest, AGarbageProfileIsMovedAsideAndTheCommandStillWorks) {
  std::ofstream(db) << "this is not a database";
  CommandResult set = profile({"set", "Cash", "7"});
  EXPECT_EQ(set.exitCode, 0);
  EXPECT_THAT(set.err, HasSubstr(db.string()));
  // The user has to learn both names: the profile that could not be read and the place where its
  // contents are now.
  EXPECT_THAT(set.err, HasSubstr(db.string() + ".corrupt-"));
  EXPECT_EQ(profile({"get", "Cash"}).out, "7\n");
  // Exactly one entry may carry the new name. That covers the `get` as well: it must find the
  // database made by `set` and not move anything aside again.
  int moved = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    if (entry.path().filename().string().starts_with("p.db.corrupt-")) ++moved;
  }
  EXPECT_EQ(moved, 1);
}

TEST_F(CliTest, AProfileThatCannotBeWrittenExitsWithTwo) {
  // A regular file stands where the path needs a directory, so the database can be neither opened
  // nor created there.
  std::ofstream(dir / "file") << "x";
  CommandResult result = runIronwake({"--profile", (dir / "file" / "p.db").string(), "profile", "list"});
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_THAT(result.err, HasSubstr((dir / "file" / "p.db").string()));
}

TEST_F(CliTest, ADirectoryWhereTheProfileKeepsItsLogEndsTheCommandAndKeepsTheProfile) {
  profile({"set", "Cash", "5"});
  // SQLite keeps its write-ahead log beside the database under this name. A directory in that
  // place stops the profile from being opened, although the profile itself is intact.
  const std::filesystem::path wal = dir / "p.db-wal";
  std::filesystem::create_directory(wal);
  // The first element spells out its type so that the compiler can deduce the element type of the
  // list. One command reads and the other writes, as both have to open the profile.
  for (const std::vector<std::string>& command : {std::vector<std::string>{"get", "Cash"}, {"set", "Cash", "6"}}) {
    CommandResult result = profile(command);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr(wal.string()));
    EXPECT_THAT(result.err, HasSubstr("directory"));
    // A profile that cannot be opened for this reason must not be treated like garbage: moving it
    // aside would take the player's values away.
    EXPECT_THAT(result.err, Not(HasSubstr(".corrupt-")));
  }
  std::filesystem::remove(wal);
  // The old value shows two things at once: the profile stayed in place, and the failed `set` of 6
  // left no trace.
  EXPECT_EQ(profile({"get", "Cash"}).out, "5\n");
}

TEST_F(CliTest, ASessionHoldsItsProfileAndCommandsThatReadSeeItsWrites) {
  RunningIronwake session({"--profile", db.string(), "play", "--realtime", "--seconds", "60"});
  // The first launch's set-up is stored as the splash screen starts.
  bool seen = false;
  // Asks up to 100 times with pauses of 100 ms, so at least ten seconds pass before the test gives
  // up. Reading while the session runs is itself part of what is tested.
  for (int i = 0; i < 100 && !seen; ++i) {
    seen = profile({"get", "isPlayedFirstTimeKey"}).out == "1\n";
    if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // The text after the assertion is evaluated on failure only, so the session is killed here just
  // when the wait was in vain.
  ASSERT_TRUE(seen) << session.kill().err;
  // Three commands that write. In each, the words at positions 2 and 3 name the command and go
  // into the failure message.
  const std::vector<std::vector<std::string>> refused{
      {"--profile", db.string(), "play", "--seconds", "1"},
      {"--profile", db.string(), "profile", "set", "Cash", "5"},
      {"--profile", db.string(), "profile", "reset"},
  };
  for (const std::vector<std::string>& args : refused) {
    CommandResult result = runIronwake(args);
    EXPECT_EQ(result.exitCode, 2) << args[2] << " " << args[3];
    EXPECT_THAT(result.err, HasSubstr(db.string() + " is in use"));
  }
  // Code 1 means that the profile could be read and has no Cash, so the refused `set` stored
  // nothing. A profile held back from readers would give 2.
  EXPECT_EQ(profile({"get", "Cash"}).exitCode, 1);
  // The session must end before the next `set`, which would otherwise be refused like those above.
  // The last check then shows that its earlier write survived the kill.
  session.kill();
  EXPECT_EQ(profile({"set", "Cash", "5"}).exitCode, 0);
  EXPECT_EQ(profile({"get", "isPlayedFirstTimeKey"}).out, "1\n");
}

TEST_F(CliTest, AFailedWriteEndsTheCommandWithTwoAndKeepsWhatWasWritten) {
  // Stored without a limit, so the database exists and holds a value that the failed write could
  // damage.
  profile({"set", "Cash", "7"});
  CommandResult result;
  {
    // Room for the store and its side files, but not for a 64 KB value.
    FileSizeLimit diskFull(std::size_t{40} * 1024);
    result = profile({"set", "Big", std::string(std::size_t{64} * 1024, 'x')});
  }
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_THAT(result.err, HasSubstr(db.string()));
  EXPECT_THAT(result.err, HasSubstr("disk I/O error"));
  EXPECT_EQ(profile({"list"}).out, "Cash int 7\n");
}

TEST_F(CliTest, AFailedWriteEndsTheSessionWithItsTranscriptAndKeepsWhatWasWritten) {
  profile({"set", "Cash", "7"});
  // Another program holds the write lock for longer than the store waits for it.
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &holder), SQLITE_OK);
  // Takes the write lock at once without changing anything. Reading stays possible, so the session
  // can start and fails at its first write.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  CommandResult result = runIronwake({"--profile", db.string(), "play", "--seconds", "12"});
  // Closing the connection rolls back the open transaction and frees the lock for the commands
  // that follow.
  sqlite3_close(holder);
  EXPECT_EQ(result.exitCode, 2);
  // What was printed before the failure must still reach standard output, starting with the first
  // scene.
  EXPECT_THAT(result.out, StartsWith("[0.000] scene Splash (0)\n"));
  EXPECT_THAT(result.err, HasSubstr(db.string()));
  EXPECT_THAT(result.err, HasSubstr("database is locked"));
  EXPECT_EQ(profile({"get", "Cash"}).out, "7\n");
}

TEST_F(CliTest, TheTranscriptIsWrittenLineByLine) {
  // The session is set to run for 30 seconds and the line is awaited while it is going on, so
  // output held in a buffer until exit would not pass.
  RunningIronwake session({"--profile", ":memory:", "play", "--scene", "MainMenu", "--realtime", "--seconds", "30"});
  EXPECT_TRUE(session.waitForOutput("[0.000] scene MainMenu (1)\n", 10));
}

TEST_F(CliTest, TheEnvironmentNamesTheProfileWhenNoFlagDoes) {
  // No --profile here: the path comes from the environment alone. The `get` below names the same
  // file by option and so shows where the value went.
  runIronwake({"profile", "set", "Cash", "9"}, {{"IRONWAKE_PROFILE", db.string()}});
  EXPECT_EQ(profile({"get", "Cash"}).out, "9\n");
}

TEST_F(CliTest, PlayPrintsOneLinePerSceneLoadAndEndsWhenTheGameQuits) {
  // The menu notes its main screen as it loads.
  const std::string menu = "[0.000] screen MainMenuPanel\n[0.000] scene MainMenu (1)\n";
  // The number in parentheses after the scene is its index, and --scene takes either form:
  // MainMenu and 1 must give the same transcript.
  CommandResult byName = runIronwake({"--profile", ":memory:", "play", "--scene", "MainMenu", "--seconds", "0.2"});
  EXPECT_EQ(byName.out, menu);
  CommandResult byIndex = runIronwake({"--profile", ":memory:", "play", "--scene", "1", "--seconds", "0.2"});
  EXPECT_EQ(byIndex.out, menu);

  CommandResult unknown = runIronwake({"--profile", ":memory:", "play", "--scene", "Nowhere"});
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_THAT(unknown.err, HasSubstr("no scene named \"Nowhere\""));
}

TEST_F(CliTest, PlayWithAModeStartsThatMatchFromTheMenuAndPrintsItsResult) {
  profile({"set", "0Complete_Level", "5"});  // team battle opens with five open levels
  CommandResult team = runIronwake(
      {"--profile", db.string(), "--seed", "4", "play", "--scene", "MainMenu", "--mode", "team", "--map", "2"});
  EXPECT_EQ(team.exitCode, 0) << team.err;
  // Maps count from 0 and their scenes from 1, behind two earlier scenes: map 2 is scene Map3 with
  // index 4, as map 0 is Map1 with index 2.
  EXPECT_THAT(team.out, HasSubstr("] scene Map3 (4)\n"));
  EXPECT_THAT(team.out, HasSubstr("result mode=team map=2 level=0 outcome="));
  // Who wins is left open, so wins may be 0 or 1. The $ makes the summary the end of the output,
  // and the cash starts at 0 because the profile held none.
  EXPECT_THAT(team.out, ::testing::ContainsRegex("\\] summary matches=1 wins=[01] cash=0->[0-9]+ time=[0-9.]+\n$"));
  // The mode chosen on the command line is stored as if picked in the menu: 2 for team, while
  // story gives 1 and waves 0 in the tests below.
  EXPECT_EQ(profile({"get", "SelectMode"}).out, "2\n");

  CommandResult bad = runIronwake({"--profile", ":memory:", "play", "--mode", "duel"});
  EXPECT_NE(bad.exitCode, 0);
  EXPECT_THAT(bad.err, HasSubstr("--mode"));
}

TEST_F(CliTest, PlayInStoryModeWalksTheRouteAndALevelOfTheFrameworkPaysItsReward) {
  // The menu's clock runs only while the connectivity check passes.
  LocalHttpServer probe{{{"/generate_204", [] { return LocalHttpServer::Reply{204, "", {}}; }}}};
  CommandResult story = runIronwake({"--profile", db.string(), "--seed", "2", "--set",
                                     "probe.url=" + probe.url("/generate_204"), "play", "--mode", "story"});
  EXPECT_EQ(story.exitCode, 0) << story.err;
  EXPECT_THAT(story.out, HasSubstr("scene Story (6)\n"));
  for (const char* line :
       {"] checkpoint 1\n", "] milestone 1\n", "] checkpoint 4\n", "] milestone 3\n", "] final checkpoint\n",
        "result mode=story map=- level=- outcome=complete reason=- kills=14"}) {
    EXPECT_THAT(story.out, HasSubstr(line));
  }
  EXPECT_EQ(profile({"get", "SelectMode"}).out, "1\n");

  // A level past the scene's six is refused before anything of it is stored.
  const std::string before = profile({"export"}).out;
  CommandResult past =
      runIronwake({"--profile", db.string(), "--seed", "1", "play", "--scene", "GamePlay", "--level", "7"});
  EXPECT_EQ(past.exitCode, 1);
  EXPECT_THAT(past.err, HasSubstr("--level: scene GamePlay has levels 0 to 5, not 7"));
  EXPECT_EQ(profile({"export"}).out, before);

  // A quiet session prints its result and summary, and none of the game's debug log.
  CommandResult level =
      runIronwake({"--profile", db.string(), "--seed", "1", "play", "--scene", "GamePlay", "--level", "3", "--quiet"});
  EXPECT_EQ(level.exitCode, 0) << level.err;
  EXPECT_THAT(level.out, HasSubstr("result mode=level map=- level=3 outcome=complete reason=- kills=3"));
  EXPECT_EQ(level.err, "");
  EXPECT_EQ(profile({"get", "CompletedLevels"}).out, "5\n");

  // Started straight on the story's scene, the session plays the story as the menu would have chosen it
  // (a seed on which the bot wins it).
  CommandResult direct = runIronwake({"--profile", ":memory:", "--seed", "2", "play", "--scene", "Story"});
  EXPECT_EQ(direct.exitCode, 0) << direct.err;
  EXPECT_THAT(direct.out, HasSubstr("] milestone 3\n"));
  EXPECT_THAT(direct.out, HasSubstr("result mode=story map=- level=- outcome=complete"));
}

// Offline, the program answers the connectivity probe itself: the check passes with no network;
// without it the probe goes to the configured address, and a dead one makes the bot give up.
TEST_F(CliTest, OfflineTheConnectivityCheckPassesWithoutANetwork) {
  const std::vector<std::string> session{"--profile", ":memory:", "--seed",
                                         "3",         "--set",    "probe.url=http://127.0.0.1:1/"};
  // Works on a copy of the common options, so one call does not add to the next. The extra words
  // carry the subcommand, which lets a case place --offline before or after it.
  auto play = [&session](std::vector<std::string> more) {
    std::vector<std::string> args = session;
    args.insert(args.end(), more.begin(), more.end());
    return runIronwake(args);
  };
  CommandResult cut = play({"play", "--quiet"});
  // Giving up has a code of its own, so a script can tell a missing network from bad arguments or
  // a profile in trouble.
  EXPECT_EQ(cut.exitCode, 4);
  EXPECT_THAT(cut.out, HasSubstr("bot gave up: the connectivity check keeps failing (without internet, play with "
                                 "--offline)"));
  for (const std::vector<std::string>& offline :
       {std::vector<std::string>{"--offline", "play", "--quiet"}, {"play", "--quiet", "--offline"}}) {
    CommandResult played = play(offline);
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_THAT(played.out, HasSubstr("] result mode=waves map=0 level=0 "));
  }
}

// A map the menu keeps locked is refused and leaves the menu's own choice as it was for the next run.
TEST_F(CliTest, ARefusedChoiceChangesNothingInTheProfile) {
  const std::vector<std::string> session{"--profile", db.string(), "--offline", "--seed", "2", "play", "--quiet"};
  // A copy, so that the same command can be run again below without the map.
  std::vector<std::string> locked = session;
  locked.insert(locked.end(), {"--map", "3"});
  CommandResult refused = runIronwake(locked);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_THAT(refused.err, HasSubstr("map 3 (Outpost) is locked"));
  // The key holds 0 and not the 3 that was asked for. If 3 had been stored, the plain run below
  // would start from a locked map.
  EXPECT_EQ(profile({"get", "SelectedEnvironment"}).out, "0\n");
  CommandResult plain = runIronwake(session);
  EXPECT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_THAT(plain.out, HasSubstr("] result mode=waves map=0 "));
}

TEST_F(CliTest, AMapsSceneIsTheMapPlayedAndTheResultNamesIt) {
  // Begins with a different map on purpose: scene Map2 is map 1, so the 1 in the result and in the
  // profile must come from the scene.
  profile({"set", "SelectedEnvironment", "0"});
  CommandResult result = runIronwake({"--profile", db.string(), "--seed", "2", "play", "--scene", "Map2", "--quiet"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(result.out, HasSubstr("] result mode=waves map=1 level=0 "));
  EXPECT_EQ(profile({"get", "SelectedEnvironment"}).out, "1\n");
}

// Ctrl-C ends a session after its frame with the summary of the matches played, and exit code 130.
TEST_F(CliTest, CtrlCEndsPlayWithItsSummary) {
  // A thousand matches keep the session busy far beyond the first result, so the interrupt reaches
  // it while it is still playing.
  RunningIronwake session(
      {"--profile", ":memory:", "--offline", "--seed", "5", "play", "--quiet", "--matches", "1000"});
  ASSERT_TRUE(session.waitForOutput("] result ", 120)) << session.kill().err;
  CommandResult ended = session.interrupt();
  // 128 plus 2, the number of the interrupt signal, which is how shells report a program ended by
  // Ctrl-C.
  EXPECT_EQ(ended.exitCode, 130) << ended.err;
  // The figures are open because the interrupt can arrive at a different moment in each run, but
  // the summary must still be the last line.
  EXPECT_THAT(ended.out,
              ::testing::ContainsRegex("\\] summary matches=[0-9]+ wins=[0-9]+ cash=[0-9]+->[0-9]+ time=[0-9.]+\n$"));
}

// The same session as text, as result lines only and as JSON lines: one line each, the same facts.
TEST_F(CliTest, QuietAndJsonTranscriptsTellWhatTheTextOneTells) {
  const std::vector<std::string> session{"--profile", ":memory:", "--seed", "4",     "play", "--scene",
                                         "MainMenu",  "--mode",   "waves",  "--map", "0"};
  auto with = [&session](const char* flag) {
    std::vector<std::string> args = session;
    // An empty flag adds nothing. Passed on as it is, it would reach the program as an empty
    // argument. The fixed seed in `session` makes the three runs comparable.
    if (*flag) args.push_back(flag);
    return runIronwake(args).out;
  };
  std::vector<std::string> text, results;
  std::istringstream textLines(with(""));
  for (std::string line; std::getline(textLines, line);) {
    text.push_back(line);
    if (line.find("] result ") != std::string::npos || line.find("] summary ") != std::string::npos) {
      results.push_back(line);
    }
  }
  // One match gives one result line and one summary line, and the quiet output must consist of
  // exactly these two.
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(with("--quiet"), results[0] + "\n" + results[1] + "\n");
  std::istringstream jsonLines(with("--json"));
  std::size_t n = 0;
  for (std::string line; std::getline(jsonLines, line); ++n) {
    nlohmann::json event = nlohmann::json::parse(line);
    // Stops before reading past the end of the text lines. The count after the loop covers the
    // opposite case, fewer JSON lines than text lines.
    ASSERT_LT(n, text.size());
    std::string kind = event["event"];
    // Rebuilds the start of the text line from the JSON fields: a time of 0 and the event "scene"
    // give "[0.000] scene".
    EXPECT_THAT(text[n], StartsWith(fmt::format("[{:.3f}] {}", event["time"].get<double>(), kind))) << line;
    if (kind == "result") {
      // The space after the outcome ends the word, so a shorter outcome cannot match the beginning
      // of a longer one.
      EXPECT_THAT(text[n],
                  HasSubstr(fmt::format("mode=waves map=0 level=0 outcome={} ", event["outcome"].get<std::string>())));
      EXPECT_THAT(text[n], HasSubstr(fmt::format(" cash={}->{} ", event["cashBefore"].get<int>(),
                                                 event["cashAfter"].get<int>())));
    }
  }
  EXPECT_EQ(n, text.size());
}

TEST_F(CliTest, ABadSettingStopsTheCommandBeforeTheProfileIsOpened) {
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::string> environment;
    std::vector<std::string> named;  // what the message must name
  };
  // A setting can also come from a variable: analytics.enabled is read from
  // IRONWAKE_ANALYTICS_ENABLED, with dots turned into underscores. The message must then name
  // both, as the user typed the one and the program knows the other.
  const Case cases[] = {
      {{"--set", "no.such.key=1"}, {}, {"--set", "\"no.such.key\""}},
      {{"--set", "device.memory_mb=lots"}, {}, {"--set", "\"device.memory_mb\""}},
      {{"--set", "probe.url"}, {}, {"--set", "KEY=VALUE"}},
      {{}, {{"IRONWAKE_ANALYTICS_ENABLED", "maybe"}}, {"IRONWAKE_ANALYTICS_ENABLED", "\"analytics.enabled\""}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"--profile", db.string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"profile", "list"});
    CommandResult result = runIronwake(args, c.environment);
    // Listing a profile that does not exist would end with 2, so a 1 shows that the setting was
    // refused first.
    EXPECT_EQ(result.exitCode, 1);
    for (const std::string& part : c.named) EXPECT_THAT(result.err, HasSubstr(part));
    EXPECT_FALSE(std::filesystem::exists(db));
  }
}

TEST_F(CliTest, GoodSettingsAndLinkOpeningLetPlayRun) {
  CommandResult play =
      runIronwake({"--profile", ":memory:", "--set", "analytics.enabled=false", "--set", "analytics.enabled=true",
                   "--open-links", "play", "--scene", "MainMenu", "--seconds", "0.2"},
                  {{"IRONWAKE_DEVICE_MEMORY_MB", "2048"}});
  EXPECT_EQ(play.exitCode, 0) << play.err;
  EXPECT_EQ(play.out, "[0.000] screen MainMenuPanel\n[0.000] scene MainMenu (1)\n");
}

TEST_F(CliTest, GlobalOptionsMayFollowTheSubcommand) {
  const std::vector<std::string> match{"--scene", "MainMenu", "--mode", "waves", "--map", "0"};
  std::vector<std::string> before{"--profile", ":memory:", "--seed", "4", "play"};
  before.insert(before.end(), match.begin(), match.end());
  std::vector<std::string> after{"play"};
  after.insert(after.end(), match.begin(), match.end());
  after.insert(after.end(), {"--seed", "4", "--profile", db.string()});
  CommandResult first = runIronwake(before);
  CommandResult second = runIronwake(after);
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_THAT(second.out, HasSubstr("result mode=waves"));
  EXPECT_EQ(second.out, first.out);  // the same seed plays the same match
  // The second run named its profile after the subcommand. A 0 stored in that very file proves
  // that the late option was obeyed.
  EXPECT_EQ(runIronwake({"profile", "get", "SelectMode", "--profile", db.string()}).out, "0\n");
}

// A copy of the source data whose build list calls the main menu "Lobby", and a folder whose settings
// name an unknown key: which folder a command reads shows in what it prints.
TEST_F(CliTest, TheDataOptionBeatsTheEnvironmentAndAMissingFolderIsAnError) {
  std::filesystem::path copy = dir / "data";
  std::filesystem::copy(Engine::builtInDataDir(), copy, std::filesystem::copy_options::recursive);
  std::ifstream in(copy / "scenes" / "build.json");
  // The extra parentheses keep the compiler from reading this line as the declaration of a
  // function.
  std::string list((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Ten characters are replaced: the eight of MainMenu and its two quotes. If the name were not in
  // the list, replace() would throw and the test would fail here.
  list.replace(list.find("\"MainMenu\""), 10, "\"Lobby\"");
  std::ofstream(copy / "scenes" / "build.json") << list;
  std::filesystem::path bad = dir / "bad";
  std::filesystem::create_directories(bad);
  std::ofstream(bad / "settings.json") << R"({"no.such.key": 1})";
  std::filesystem::path missing = dir / "missing";

  struct Case {
    std::vector<std::string> data;  // --data and its folder, before or after play, or nothing
    std::string variable;           // IRONWAKE_DATA
    int exitCode;
    std::string named;  // what standard output (on success) or standard error must name
  };
  // In the first case the variable points at the bad folder, so success proves that the option
  // wins and that folder is not read. The last case is its mirror: a missing folder is an error
  // although the variable names a good one.
  const Case cases[] = {
      {{"--data", copy.string()}, bad.string(), 0, "scene Lobby (1)"},
      {{}, copy.string(), 0, "scene Lobby (1)"},
      {{}, bad.string(), 1, (bad / "settings.json").string()},
      {{"--data", missing.string()}, copy.string(), 1, missing.string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    for (bool afterPlay : {false, true}) {
      // A successful case leaves a database behind. Without this, the check for its absence below
      // would see the file of an earlier run.
      std::filesystem::remove(db);
      std::vector<std::string> args{"--profile", db.string()};
      if (!afterPlay) args.insert(args.end(), c.data.begin(), c.data.end());
      args.insert(args.end(), {"play", "--scene", "Lobby", "--seconds", "0.5"});
      if (afterPlay) args.insert(args.end(), c.data.begin(), c.data.end());
      CommandResult result = runIronwake(args, {{"IRONWAKE_DATA", c.variable}});
      EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
      EXPECT_THAT(c.exitCode == 0 ? result.out : result.err, HasSubstr(c.named));
      if (c.exitCode != 0) {
        EXPECT_FALSE(std::filesystem::exists(db));  // stopped before the profile was opened
      }
    }
  }
}

TEST_F(CliTest, HelpIsOnEveryLevelAndNamesTheExitCodes) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"play", "--help"}, {"profile", "--help"}, {"profile", "set", "--help"}}) {
    CommandResult help = runIronwake(args);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, HasSubstr("Usage:"));
    // These are the first digits of the largest double. They would show up if an option's help
    // printed its raw numeric limits.
    EXPECT_THAT(help.out, Not(HasSubstr("1.79769")));
  }
  EXPECT_THAT(runIronwake({"--help"}).out, HasSubstr("3 a script's check failed"));
  // `help` and `help COMMAND...` show the same pages as --help.
  EXPECT_EQ(runIronwake({"help"}).out, runIronwake({"--help"}).out);
  CommandResult helpSet = runIronwake({"help", "profile", "set"});
  EXPECT_EQ(helpSet.exitCode, 0);
  EXPECT_THAT(helpSet.out, HasSubstr("Usage: ironwake profile set [OPTIONS] KEY VALUE"));
  EXPECT_THAT(runIronwake({"play", "--help"}).out, HasSubstr("--size WxH "));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"}, {"play", "--version"}, {"version"}, {"-v"}}) {
    CommandResult version = runIronwake(args);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_THAT(version.out, StartsWith("ironwake 1."));
  }
}

// Each kind of argument error says what is wrong in plain words and exits with 1, before the
// profile is opened.
TEST_F(CliTest, ArgumentErrorsArePlainAndExitWithOne) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // The messages repeat the value as it was typed, even one too long for a 64-bit integer. A value
  // with a minus sign, as in `--seed -3`, must be read as a value and not as another option.
  const Case cases[] = {
      {{"play", "--map", "abc"}, "--map: \"abc\" is not a number"},
      {{"play", "--map", "2.5"}, "--map: 2.5 is not a whole number"},
      {{"play", "--map", "7"}, "--map: must be 0 to 3, not 7"},
      {{"play", "--level", "99999999999999999999999"}, "--level: must be 0 to 19, not 99999999999999999999999"},
      {{"play", "--matches", "0"}, "--matches: must be 1 to 1000000, not 0"},
      {{"play", "--seconds", "abc"}, "--seconds: \"abc\" is not a number"},
      {{"play", "--seconds", "-1"}, "--seconds: must be more than 0, not -1"},
      {{"play", "--seconds", "1e400"}, "--seconds: 1e400 is too large"},
      {{"play", "--mode", "duel"}, "--mode: \"duel\" is not one of waves, team, story"},
      {{"play", "--seed", "abc"}, "--seed: \"abc\" is not a number"},
      {{"--seed", "-3", "play"}, "--seed: a seed is 0 or more, not -3"},
      {{"play", "--matches"}, "--matches needs a value"},
      {{"profile", "set", "a", "1", "--type", "double"}, "--type: \"double\" is not one of int, float, string"},
      {{"play", "--bogus"}, "--bogus"},
      {{"plya"}, "unknown command \"plya\" (did you mean play?)"},
      {{"play", "--mod", "waves"}, "play: unknown option --mod (did you mean --mode?)"},
      {{"--seed", "3", "profile", "lst"}, "profile: unknown command \"lst\" (did you mean list?)"},
      {{"help", "simulat"}, "help: unknown command \"simulat\" (did you mean simulate?)"},
      {{"simulate", "--sessions", "0"}, "--sessions: must be 1 to 100000, not 0"},
      {{"simulate"}, "--sessions is required"},
      {{}, "subcommand"},
      {{"play", "--scene", "Map2", "--mode", "team"}, "--scene Map2 starts past it"},
      {{"play", "--scene", "Duel"}, "scene Duel has no end of its own: say how long to play with --seconds S"},
  };
  for (const Case& c : cases) {
    // The profile option stands in front of each case, so the empty case still runs with one
    // option and lacks only the subcommand.
    std::vector<std::string> args{"--profile", db.string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    CommandResult result = runIronwake(args);
    EXPECT_EQ(result.exitCode, 1) << c.says;
    EXPECT_THAT(result.err, HasSubstr(c.says));
    // Braces or a type name like INT would be internals of the argument parser showing through in
    // a message meant for users.
    EXPECT_THAT(result.err, Not(HasSubstr("{")));
    EXPECT_THAT(result.err, Not(HasSubstr("INT")));
    EXPECT_FALSE(std::filesystem::exists(db)) << c.says;
  }
}

}  // namespace
}  // namespace iw::test

namespace iw::test {
namespace {

TEST(DuelSession, FightersKillEachOtherAndThePlayer) {
  // A player who switched automatic fire off stands by while the fighters close in; the last enemy
  // shoots from the edge of its range, so the player holds out a good two minutes.
  TempDir dir;
  // Switches automatic fire off in a new profile and then plays. The duration is required, because
  // the Duel scene has no end of its own, and 180 seconds leave room beyond the two minutes the
  // player lasts.
  auto playDuel = [&dir](const std::string& name) {
    std::string db = (dir / name).string();
    runIronwake({"--profile", db, "profile", "set", "Autoshoot", "0"});
    return runIronwake({"--profile", db, "--seed", "3", "play", "--scene", "Duel", "--seconds", "180"});
  };
  CommandResult duel = playDuel("first.db");
  EXPECT_EQ(duel.exitCode, 0) << duel.err;
  EXPECT_THAT(duel.out, ::testing::StartsWith("[0.000] scene Duel (7)\n"));
  EXPECT_THAT(duel.out, ::testing::HasSubstr("] death Player side=1\n"));
  // The player does not shoot, so a death on side 2 must be the work of the fighters.
  EXPECT_THAT(duel.out, ::testing::ContainsRegex("\\] death [A-Za-z]+ side=2\n"));
  EXPECT_THAT(duel.out, ::testing::ContainsRegex("\\] death [A-Za-z]+ side=1\n"));
  // The same seed plays the same session.
  CommandResult again = playDuel("second.db");
  EXPECT_EQ(again.out, duel.out);
}

}  // namespace
}  // namespace iw::test
