// The build list names scene files inside its own folder only, under indices a build can have.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/BuildList.h"
#include "engine/scene/SceneError.h"
#include "support/TempDir.h"

namespace iw {
namespace {

// Each bad entry is written into a fresh build list behind a good one, and the error must name the
// list file, the entry's position and the reason.
TEST(BuildListTest, AnEntryOutsideTheFolderOrPastTheIndexRangeIsAnErrorNamingIt) {
  struct Case {
    const char* entry;
    const char* says;
  };
  // "scenes/../../x.json" goes down one folder and up two, so it ends outside. The large indices
  // are chosen around integer widths: 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32
  // bits, and 18446744073709551615 is 2^64 - 1, which would read as -1 if taken as signed.
  const Case cases[] = {
      {R"({"index": 1, "name": "Out", "file": "../settings.json"})", "file \"../settings.json\" is not a path inside"},
      {R"({"index": 1, "name": "Out", "file": "scenes/../../x.json"})", "is not a path inside"},
      {R"({"index": 1, "name": "Out", "file": "/etc/passwd"})", "file \"/etc/passwd\" is not a path inside"},
      {R"({"index": 1, "name": "Out", "file": ""})", "is not a path inside"},
      {R"({"index": -1, "name": "Out", "file": "x.json"})", "index -1 is not between 0 and 2147483647"},
      {R"({"index": 4294967297, "name": "Out", "file": "x.json"})", "index 4294967297 is not between 0 and"},
      {R"({"index": 18446744073709551615, "name": "Out", "file": "x.json"})", "is not between 0 and"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const test::TempDir dir;
    std::ofstream(dir / "build.json") << R"([{"index": 0, "name": "Splash", "file": "splash.json"}, )" << c.entry
                                      << "]";
    try {
      BuildList::load(dir / "build.json");
      ADD_FAILURE() << "loaded";
    } catch (const SceneError& error) {
      const std::string message = error.what();
      // Positions count from 0, so the entry after Splash is entry 1.
      EXPECT_NE(message.find((dir / "build.json").string() + ": entry 1: "), std::string::npos) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
  }
  // A subfolder is accepted and joined to the list's own folder, and index 3 may stand without 0
  // to 2.
  const test::TempDir dir;
  std::ofstream(dir / "build.json") << R"([{"index": 3, "name": "Deep", "file": "maps/deep.json"}])";
  EXPECT_EQ(BuildList::load(dir / "build.json").byIndex(3)->file, dir / "maps/deep.json");
}

}  // namespace
}  // namespace iw
