/*
 * Checks how resolveDataFolder picks the data folder from a command-line option, an environment
 * variable and the program's own path, and how it refuses an unusable one. The fixture builds
 * three usable folders in a temporary directory, and resolve hands the resolver a substitute
 * environment. One test walks the sources in order of priority; the other spoils some folders and
 * reads the message of the DataFolderError thrown.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <optional>
#include <string>

#include "app/cli/DataFolder.h"
#include "engine/core/Engine.h"
#include "support/TempDir.h"

namespace iw::app {
namespace {

using std::filesystem::path;
using ::testing::HasSubstr;

// Two data folders to name, a program installed under a prefix with its data, and a program
// installed alone.
class DataFolderTest : public ::testing::Test {
 protected:
  DataFolderTest() {
    // The path members are already set here, since members are initialised before the constructor
    // body runs. The two program paths get no file, so the installed folder has to be found from
    // the path alone.
    for (const path& folder : {flagged, named, installed}) makeDataFolder(folder);
  }
  static void makeDataFolder(const path& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "settings.json") << "{}";
  }
  static path resolve(const std::optional<path>& flag, const std::optional<std::string>& variable,
                      const path& executable) {
    // The lookup answers for IRONWAKE_DATA and reports other names as unset, so the expected
    // values do not depend on the variables of the shell running the tests.
    return resolveDataFolder(
        flag, [&](const std::string& name) { return name == "IRONWAKE_DATA" ? variable : std::nullopt; }, executable);
  }

  // Must stay ahead of the paths below, which are built from it in declaration order.
  test::TempDir dir;
  path flagged = dir / "flagged";
  path named = dir / "named";
  path installed = dir / "prefix" / "share" / "ironwake" / "data";
  path installedProgram = dir / "prefix" / "bin" / "ironwake";
  path loneProgram = dir / "alone" / "bin" / "ironwake";
};

TEST_F(DataFolderTest, TheOptionBeatsTheEnvironmentWhichBeatsTheInstalledFolderWhichBeatsTheSource) {
  struct Case {
    std::optional<path> flag;
    std::optional<std::string> variable;
    path executable;
    path expected;
  };
  // Each expected folder wins over usable ones of lower priority: in the first row the named and
  // installed folders exist too.
  const Case cases[] = {
      {flagged, named.string(), installedProgram, flagged},
      {std::nullopt, named.string(), installedProgram, named},
      {std::nullopt, "", installedProgram, installed},
      {std::nullopt, std::nullopt, installedProgram, installed},
      {std::nullopt, std::nullopt, loneProgram, Engine::builtInDataDir()},
      {std::nullopt, std::nullopt, path(), Engine::builtInDataDir()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(resolve(c.flag, c.variable, c.executable), c.expected);
  }
}

TEST_F(DataFolderTest, AnUnusableFolderIsAnErrorNamingItAndWhereItWasNamed) {
  std::ofstream(dir / "file") << "x";
  std::filesystem::create_directories(dir / "empty");
  // The installed folder still exists but has lost its settings, so the fourth case must fail
  // rather than fall back to the built-in data.
  std::filesystem::remove(installed / "settings.json");
  // A settings file that cannot be looked at (for root too, whom permissions do not stop).
  std::filesystem::create_directories(dir / "looped");
  // The target is relative to the link's own folder, so the link points at itself and following it
  // cannot end.
  std::filesystem::create_symlink("settings.json", dir / "looped" / "settings.json");
  struct Case {
    std::optional<path> flag;
    std::optional<std::string> variable;
    path executable;
    std::vector<std::string> named;  // what the message must name
  };
  const Case cases[] = {
      // A named folder that is missing is an error, not a reason to look elsewhere.
      {dir / "missing", named.string(), loneProgram, {(dir / "missing").string(), "--data", "does not exist"}},
      {std::nullopt, (dir / "file").string(), loneProgram, {(dir / "file").string(), "IRONWAKE_DATA", "not a folder"}},
      {dir / "empty", std::nullopt, loneProgram, {(dir / "empty").string(), "holds no settings.json"}},
      {std::nullopt, std::nullopt, installedProgram, {installed.string(), "installed", "holds no settings.json"}},
      {dir / "looped", std::nullopt, loneProgram, {(dir / "looped").string(), "cannot be read", "symbolic links"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named.front());
    try {
      resolve(c.flag, c.variable, c.executable);
      // Reached when nothing was thrown. It records a failure without leaving the test, so the
      // remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const DataFolderError& error) {
      for (const std::string& part : c.named) EXPECT_THAT(error.what(), HasSubstr(part));
    }
  }
}

}  // namespace
}  // namespace iw::app
