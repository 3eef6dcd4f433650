// Before a session: every scene of the build list and every data file is read, and each one that is
// not JSON is named with its line and field; what was read is kept for the loads that follow, and
// read again only once the file changes.
#include <gmock/gmock.h>

#include "SceneFiles.h"
#include "engine/core/Engine.h"
#include "engine/scene/DataCheck.h"
#include "engine/scene/JsonDocuments.h"
#include "engine/scene/JsonText.h"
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
    JsonDocuments documents;
    checkDataFiles(documents, dir.path(), list);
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
  EXPECT_NO_THROW(checkDataFiles(engine.documents(), engine.dataDir(),
                                 BuildList::load(engine.dataDir() / "scenes" / "build.json")));
}

TEST(DataCheck, LoadsBuildTheDocumentFromWhatTheCheckRead) {
  TempDir dir;
  std::filesystem::create_directory(dir / "scenes");
  writeFile(dir, "scenes/one.json", R"({"objects": [{"name": "A"}]})");
  writeFile(dir, "scenes/two.json", "{\"objects\": [{\"name\": \"caf\xc3\xa9\"}]}");  // left to the library
  JsonDocuments documents;
  checkDataFiles(documents, dir.path(),
                 BuildList({{0, "One", dir / "scenes/one.json"}, {1, "Two", dir / "scenes/two.json"}}));
  // Other bytes of the same size and stamp: a load that read the disk again would find "B".
  std::filesystem::file_time_type stamp = std::filesystem::last_write_time(dir / "scenes/one.json");
  writeFile(dir, "scenes/one.json", R"({"objects": [{"name": "B"}]})");
  std::filesystem::last_write_time(dir / "scenes/one.json", stamp);
  const nlohmann::json& one = documents.read(dir / "scenes/one.json");
  EXPECT_EQ(one["objects"][0]["name"], "A");
  EXPECT_EQ(&documents.read(dir / "scenes/one.json"), &one);
  EXPECT_EQ(documents.read(dir / "scenes/two.json")["objects"][0]["name"], "caf\xc3\xa9");
}

TEST(DataCheck, AFileChangedOnDiskIsReadAgain) {
  TempDir dir;
  JsonDocuments documents;
  writeFile(dir, "Data.json", R"({"value": 1})");
  EXPECT_EQ(documents.read(dir / "Data.json")["value"], 1);
  writeFile(dir, "Data.json", R"({"value": 22})");
  EXPECT_EQ(documents.read(dir / "Data.json")["value"], 22);
  writeFile(dir, "Data.json", R"({"value": )");
  EXPECT_THROW(documents.read(dir / "Data.json"), JsonTextError);
  std::filesystem::remove(dir / "Data.json");
  EXPECT_THAT([&] { documents.read(dir / "Data.json"); },
              ::testing::ThrowsMessage<JsonTextError>(HasSubstr("Data.json: cannot be read")));
}

}  // namespace
}  // namespace iw::test
