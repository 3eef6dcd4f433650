// Before a session: every scene of the build list and every data file is read, and each one that is
// not JSON is named with its line and field.
#include <gmock/gmock.h>

#include "SceneFiles.h"
#include "engine/core/Engine.h"
#include "engine/scene/DataCheck.h"
#include "engine/scene/SceneError.h"

namespace iw::test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(DataCheck, NamesEveryDataFileAndSceneThatIsNotJson) {
  TempDir dir;
  std::filesystem::create_directory(dir / "scenes");
  writeFile(dir, "scenes/good.json", R"({"objects": []})");
  writeFile(dir, "scenes/bad.json", "{\"objects\": [\n{\"name\": \"A\", \"layer\": 1e400}]}");
  writeFile(dir, "Sound.json", R"({"clips": [})");
  writeFile(dir, "notes.txt", "not JSON, not read");
  BuildList list({{0, "Good", dir / "scenes/good.json"}, {1, "Bad", dir / "scenes/bad.json"}});
  try {
    checkDataFiles(dir.path(), list);
    FAIL() << "the files passed";
  } catch (const SceneError& error) {
    ASSERT_EQ(error.problems().size(), 2u) << error.what();
    EXPECT_THAT(error.what(), AllOf(HasSubstr("bad.json: not valid JSON at line 2, column "),
                                    HasSubstr("field \"objects[0].layer\""), HasSubstr("Sound.json: not valid JSON"),
                                    Not(HasSubstr("good.json")), Not(HasSubstr("notes.txt"))));
  }
}

TEST(DataCheck, TheShippedDataPasses) {
  Engine engine;
  EXPECT_NO_THROW(checkDataFiles(engine.dataDir(), BuildList::load(engine.dataDir() / "scenes" / "build.json")));
}

}  // namespace
}  // namespace iw::test
