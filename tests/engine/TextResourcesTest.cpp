/*
 * Reads named text files through an engine whose data folder is a temporary one, and checks the
 * exact bytes, the kept copy and the refusals. The fixture makes the resources folder, and each
 * test writes its files there before it builds the engine and asks for them by name without the
 * extension.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"
#include "engine/platform/TextResources.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace iw::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

class TextResourcesTest : public ::testing::Test {
 protected:
  TextResourcesTest() { std::filesystem::create_directories(dir / "resources"); }
  EngineConfig config() {
    EngineConfig c;
    c.dataDir = dir.path();
    return c;
  }
  TempDir dir;
};

TEST_F(TextResourcesTest, TextIsReadByteForByteFromTheResourcesFolderAndKept) {
  const std::string text = "first line\r\nsecond \xC3\xA9\n\ttabbed, no newline at the end";
  // Binary mode stops the stream from translating line ends, so the file holds just the bytes
  // compared below.
  std::ofstream(dir / "resources" / "Sample.txt", std::ios::binary) << text;
  std::ofstream(dir / "resources" / "Empty.txt").close();
  Engine engine(config());
  EXPECT_EQ(engine.textResources().get("Sample"), text);
  EXPECT_EQ(engine.textResources().get("Empty"), "");
  // With the file gone, the next read can succeed only from the copy kept by the first.
  std::filesystem::remove(dir / "resources" / "Sample.txt");
  EXPECT_EQ(engine.textResources().get("Sample"), text);
}

TEST_F(TextResourcesTest, MissingResourcesAndNamesLeavingTheFolderGiveNothingAndAnErrorNamingThePath) {
  std::ofstream(dir / "outside.txt") << "not a resource";
  // A folder with the right name and extension exists on disk but still counts as no resource.
  std::filesystem::create_directories(dir / "resources" / "Folder.txt");
  Engine engine(config());
  for (const char* name : {"Missing", "../outside", "sub/Name", ".hidden", "", "Folder"}) {
    SCOPED_TRACE(name);
    LogCapture log;
    EXPECT_EQ(engine.textResources().get(name), std::nullopt);
    // The path is expected as joined, not normalised: "../outside" gives
    // "resources/../outside.txt" and the empty name "resources/.txt".
    std::string path = (dir / "resources" / (std::string(name) + ".txt")).string();
    EXPECT_THAT(log.lines(), ElementsAre(Pair(LogLevel::Error, AllOf(HasSubstr(path), HasSubstr(name)))));
  }
}

}  // namespace
}  // namespace iw::test
